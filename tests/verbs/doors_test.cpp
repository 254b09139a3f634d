// OPEN, CLOSE, LOCK and UNLOCK: the room's doors, the refusals in their order, keys, and the
// ALL forms.

#include <gtest/gtest.h>

#include "verbs/sentence.h"

namespace quelm::testing {
namespace {

// All ids lie within lastNoun 309. Sentences are said in room 2, so nouns in rooms 3 and 4 are
// elsewhere. A location equal to a noun id puts a noun inside that noun, as with the tin in the
// box.
enum : int {
  kChest = 300,   // oak chest, locked, opened by the key
  kKey = 301,     // iron key, carried
  kBox = 302,     // box without adjective, closed, not lockable
  kPebble = 303,  // cannot be opened
  kGates = 304,   // iron gates (plural), locked
  kDoor = 305,    // a noun named DOOR, in another room
  kBone = 306,    // carried, opens nothing
  kTin = 307,     // closed, inside the box
  kBarrel = 308,  // in another room
  kSafe = 309,    // steel safe, closed and unlocked, locked by the key
};

// This is the reply when LOCK or UNLOCK lacks a tool or has the wrong preposition. These refusals
// also set parseError.
const std::string kStrangeUnlock =
    "What a strange request!  I really can't figure out what you mean by that.\n"
    "Perhaps, you need to specify a tool to unlock the chest with.\n";
const std::string kStrangeLock =
    "What a strange request!  I really can't figure out what you mean by that.\n"
    "Perhaps, you need to specify a tool to lock the chest with.\n";

// Each test starts from the world built in SetUp. The long Noun overload names and places a noun
// and returns it, so a flag can be set in the same statement.
class DoorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // lastCreature 500 makes room for the troll, the only creature.
    t.SetUpWorld(/*lastRoom=*/4, /*lastNoun=*/309, /*lastCreature=*/500);
    Noun(kChest, "CHEST", "OAK", 2).isOpenable = true;
    Noun(kChest).isLockable = true;
    Noun(kChest).isLocked = true;
    Noun(kChest).keyNoun = kKey;
    Noun(kKey, "KEY", "IRON", kCarried);
    // The blank adjective is why some replies read "The  box" with two spaces, while replies that
    // use the name alone read "The box".
    Noun(kBox, "BOX", " ", 2).isOpenable = true;
    Noun(kPebble, "PEBBLE", " ", 2);
    // isPlural switches replies to "them" and "are", as in "You need to unlock them first!".
    Noun(kGates, "GATES", "IRON", 2).isPlural = true;
    Noun(kGates).isOpenable = true;
    Noun(kGates).isLockable = true;
    Noun(kGates).isLocked = true;
    Noun(kGates).keyNoun = kKey;
    // While this noun is in room 3, the word DOOR said in room 2 refers to the room's doors.
    Noun(kDoor, "DOOR", " ", 3).isOpenable = true;
    Noun(kBone, "BONE", " ", kCarried);
    // The tin's location is the box's id, so it comes into view only while the box is open.
    Noun(kTin, "TIN", " ", kBox).isOpenable = true;
    Noun(kBarrel, "BARREL", " ", 3).isOpenable = true;
    // The safe is lockable but starts unlocked, so LOCK can succeed once it is closed.
    Noun(kSafe, "SAFE", "STEEL", 2).isOpenable = true;
    Noun(kSafe).isLockable = true;
    Noun(kSafe).keyNoun = kKey;
    // A creature in the room lets OPEN TROLL reach the can't-open reply rather than an absent-noun
    // one.
    t.world().Creature(500).name = "TROLL";
    t.world().Creature(500).location = 2;
  }

  NounRecord& Noun(int id) { return t.world().Noun(id); }
  NounRecord& Noun(int id, const char* name, const char* adjective, int location) {
    NounRecord& noun = t.world().Noun(id);
    noun.name = name;
    noun.adjective = adjective;
    noun.location = static_cast<ObjectId>(location);
    return noun;
  }
  // Room 4 is out of reach, so moved nouns drop out of replies and out of ALL.
  void MoveAway(std::initializer_list<int> ids) {
    for (int id : ids) Noun(id).location = 4;
  }
  // Only the LOCK and UNLOCK tool refusals set this flag. The other refusals and replies leave it
  // false.
  bool ParseError() { return t.game().parser.command.parseError; }

  TestGame t;
};

// Empty strings stand for missing words.
struct DoorCase {
  const char* verb;
  const char* noun;
  const char* preposition;
  const char* object;
  std::string expected;
};

// Whether or not a DOOR noun is here, DOOR and DOORS are answered from the room's hasDoor flag.
// When set, the doors are locked and will not open; when cleared, there are none. LOCK DOOR with
// no tool still says "already locked", so this check comes before the missing-tool refusal.
TEST_F(DoorsTest, TheRoomsDoorsAnswerByItsDoorFlagAndChangeNothing) {
  const DoorCase withDoor[] = {
      {"OPEN", "DOOR", "", "", "You try your best, but the door won't open!\n"},
      {"OPEN", "DOORS", "WITH", "KEY", "You try your best, but the door won't open!\n"},
      {"CLOSE", "DOOR", "", "", "The door is already closed!\n"},
      {"LOCK", "DOORS", "WITH", "KEY", "The door is already locked!\n"},
      {"LOCK", "DOOR", "", "", "The door is already locked!\n"},  // before the missing WITH
      {"UNLOCK", "DOOR", "WITH", "KEY", "Nice try, but you can't seem to unlock the door.\n"},
  };
  const DoorCase withoutDoor[] = {
      {"OPEN", "DOOR", "", "", "Open what door? There isn't any closed door here!\n"},
      {"CLOSE", "DOORS", "", "", "None of the doors here seem to be closable!\n"},
      {"LOCK", "DOOR", "WITH", "KEY", "You can't lock these doors!\n"},
      {"UNLOCK", "DOORS", "", "", "All the doors here are already open!\n"},
  };
  t.world().Room(2).hasDoor = true;
  for (const DoorCase& c : withDoor) {
    EXPECT_EQ(Sentence(t, c.verb, c.noun, c.preposition, c.object), c.expected) << c.verb << " " << c.noun;
    EXPECT_FALSE(ParseError()) << c.verb;
  }
  t.world().Room(2).hasDoor = false;
  for (const DoorCase& c : withoutDoor) {
    EXPECT_EQ(Sentence(t, c.verb, c.noun, c.preposition, c.object), c.expected) << c.verb << " " << c.noun;
  }
  EXPECT_FALSE(Noun(kDoor).isOpen);  // the door noun in the other room was not touched
}

// In room 2, the DOOR noun wins over the room's doors and opens and closes like any noun.
TEST_F(DoorsTest, ADoorNounLyingInTheRoomIsHandledLikeAnyNoun) {
  Noun(kDoor).location = 2;
  EXPECT_EQ(Sentence(t, "OPEN", "DOOR"), "The  door is now open.\n");
  EXPECT_EQ(Sentence(t, "CLOSE", "DOOR"), "The  door is now closed.\n");
  // Carried, it lies in no room: OPEN answers for the room's doors, CLOSE finds it present.
  Noun(kDoor).location = kCarried;
  // Once carried, OPEN falls back to the room's doors while CLOSE still finds the noun.
  EXPECT_EQ(Sentence(t, "OPEN", "DOOR"), "Open what door? There isn't any closed door here!\n");
  EXPECT_EQ(Sentence(t, "CLOSE", "DOOR"), "The door isn't open!\n");
}

// Each row is caught by an earlier check than the row after it. The order is: a preposition other
// than WITH, an absent noun, an absent object, a noun that cannot open (creatures included), a
// lock, and then the wrong tool. OPEN PEBBLE WITH 7 shows the object is judged before the pebble's
// openability.
TEST_F(DoorsTest, OpenRefusesInItsOrder) {
  MoveAway({kSafe});
  const DoorCase cases[] = {
      {"OPEN", "CHEST", "IN", "KEY", "I'm not sure what you mean by that.\n"},
      {"OPEN", "BARREL", "WITH", "7", "There is no  barrel here.\n"},
      {"OPEN", "SAFE", "", "", "There is no steel safe here.\n"},
      {"OPEN", "7", "", "", "There is no  7 here.\n"},
      {"OPEN", "CHEST", "WITH", "BARREL", "There is no barrel here.\n"},
      {"OPEN", "PEBBLE", "WITH", "7", "There is no 7 here.\n"},
      {"OPEN", "PEBBLE", "", "", "There doesn't seem to be any way to open the pebble.\n"},
      {"OPEN", "TROLL", "", "", "There doesn't seem to be any way to open the troll.\n"},
      {"OPEN", "CHEST", "", "", "You need to unlock it first!\n"},
      {"OPEN", "GATES", "", "", "You need to unlock them first!\n"},
      {"OPEN", "CHEST", "WITH", "BONE", "You can't open the chest with the bone!\n"},
      {"OPEN", "CHEST", "WITH", "PEBBLE", "You can't open the chest with the pebble!\n"},
  };
  for (const DoorCase& c : cases) {
    EXPECT_EQ(Sentence(t, c.verb, c.noun, c.preposition, c.object), c.expected) << c.noun << " " << c.object;
  }
  // None of the refusals changed the chest.
  EXPECT_TRUE(Noun(kChest).isLocked);
  EXPECT_FALSE(Noun(kChest).isOpen);
  // An absent plural noun reads "There are no ... here".
  Noun(kGates).location = 4;
  EXPECT_EQ(Sentence(t, "OPEN", "GATES"), "There are no iron gates here.\n");
}

// OPEN WITH the right key unlocks and opens at once. Unlike LOCK and UNLOCK, the key may be
// carried, worn or lying in room 2.
TEST_F(DoorsTest, TheRightKeyUnlocksAndOpensInOneGoWhereverItIs) {
  for (int keyPlace : {int{kCarried}, int{kWorn}, 2}) {
    Noun(kChest).isOpen = false;
    Noun(kChest).isLocked = true;
    Noun(kKey).location = static_cast<ObjectId>(keyPlace);
    EXPECT_EQ(Sentence(t, "OPEN", "CHEST", "WITH", "KEY"), "You have opened the oak chest with the key.\n")
        << keyPlace;
    EXPECT_TRUE(Noun(kChest).isOpen);
    EXPECT_FALSE(Noun(kChest).isLocked);
  }
  // Once the chest is open, the key no longer matters.
  EXPECT_EQ(Sentence(t, "OPEN", "CHEST", "WITH", "KEY"), "The oak chest is already open!\n");
  EXPECT_EQ(Sentence(t, "OPEN", "CHEST"), "The oak chest is already open!\n");
}

// The box is not locked, so the pebble given as a tool is never judged.
TEST_F(DoorsTest, AKeyIsIgnoredByANounThatIsNotLocked) {
  EXPECT_EQ(Sentence(t, "OPEN", "BOX", "WITH", "PEBBLE"), "The  box is now open.\n");
  EXPECT_TRUE(Noun(kBox).isOpen);
  EXPECT_EQ(Sentence(t, "OPEN", "BOX"), "The  box is already open!\n");
}

// CLOSE refuses in this order: absent, unclosable, not open. Closing the lockable safe leaves it
// unlocked.
TEST_F(DoorsTest, CloseRepliesAndNeverLocks) {
  Noun(kSafe).isOpen = true;
  EXPECT_EQ(Sentence(t, "CLOSE", "BARREL"), "The  barrel is not here!\n");
  EXPECT_EQ(Sentence(t, "CLOSE", "7"), "The  7 is not here!\n");
  EXPECT_EQ(Sentence(t, "CLOSE", "PEBBLE"), "The pebble can't be closed!\n");
  EXPECT_EQ(Sentence(t, "CLOSE", "BOX"), "The box isn't open!\n");
  EXPECT_EQ(Sentence(t, "CLOSE", "SAFE"), "The steel safe is now closed.\n");
  EXPECT_FALSE(Noun(kSafe).isOpen);
  EXPECT_FALSE(Noun(kSafe).isLocked);
  Noun(kGates).isOpen = true;
  EXPECT_EQ(Sentence(t, "CLOSE", "GATES"), "The iron gates are now closed.\n");
}

// Only the missing-tool and wrong-preposition refusals set parseError. After that the order is:
// absent noun, tool not carried, noun not lockable, not locked, open, and then a tool that is not
// the noun's keyNoun.
TEST_F(DoorsTest, UnlockRefusesInItsOrder) {
  EXPECT_EQ(Sentence(t, "UNLOCK", "CHEST"), kStrangeUnlock);
  EXPECT_TRUE(ParseError());
  EXPECT_EQ(Sentence(t, "UNLOCK", "CHEST", "IN", "KEY"), kStrangeUnlock);
  EXPECT_TRUE(ParseError());
  EXPECT_EQ(Sentence(t, "UNLOCK", "BARREL", "WITH", "PEBBLE"), "The  barrel is not here.\n");
  EXPECT_FALSE(ParseError());
  EXPECT_EQ(Sentence(t, "UNLOCK", "PEBBLE", "WITH", "PEBBLE"), "You aren't carrying the pebble!\n");
  EXPECT_EQ(Sentence(t, "UNLOCK", "PEBBLE", "WITH", "KEY"), "The pebble can't be locked or unlocked!\n");
  EXPECT_EQ(Sentence(t, "UNLOCK", "SAFE", "WITH", "KEY"), "The safe isn't locked!\n");
  Noun(kGates).isOpen = true;  // a game's own commands can leave a noun open and locked
  EXPECT_EQ(Sentence(t, "UNLOCK", "GATES", "WITH", "KEY"), "The gates are open. Why unlock them?\n");
  EXPECT_EQ(Sentence(t, "UNLOCK", "CHEST", "WITH", "BONE"), "You can't seem to unlock the chest with the bone.\n");
  EXPECT_TRUE(Noun(kChest).isLocked);
}

// LOCK and UNLOCK want the key in the player's hands. Inside a closed carried box, worn, or lying
// in the room, it does not count, and nothing changes.
TEST_F(DoorsTest, TheKeyMustBeCarriedToUnlockOrLock) {
  const std::string notCarried = "You aren't carrying the key!\n";
  Noun(kBox).location = kCarried;
  Noun(kKey).location = kBox;  // in a closed box that is carried
  EXPECT_EQ(Sentence(t, "UNLOCK", "CHEST", "WITH", "KEY"), notCarried);
  EXPECT_EQ(Sentence(t, "LOCK", "SAFE", "WITH", "KEY"), notCarried);
  for (int keyPlace : {int{kWorn}, 2}) {
    Noun(kKey).location = static_cast<ObjectId>(keyPlace);
    EXPECT_EQ(Sentence(t, "UNLOCK", "CHEST", "WITH", "KEY"), notCarried) << keyPlace;
    EXPECT_EQ(Sentence(t, "LOCK", "SAFE", "WITH", "KEY"), notCarried) << keyPlace;
  }
  EXPECT_TRUE(Noun(kChest).isLocked);
  EXPECT_FALSE(Noun(kSafe).isLocked);
  // In an open box that is carried, the key counts as carried.
  Noun(kKey).location = kBox;
  Noun(kBox).isOpen = true;
  EXPECT_EQ(Sentence(t, "UNLOCK", "CHEST", "WITH", "KEY"), "You have now unlocked the oak chest, using the key.\n");
}

// UNLOCK only clears isLocked. A second UNLOCK finds the chest unlocked, and OPEN then needs no
// key.
TEST_F(DoorsTest, UnlockingLeavesTheNounClosed) {
  EXPECT_EQ(Sentence(t, "UNLOCK", "CHEST", "WITH", "KEY"), "You have now unlocked the oak chest, using the key.\n");
  EXPECT_FALSE(Noun(kChest).isLocked);
  EXPECT_FALSE(Noun(kChest).isOpen);
  EXPECT_EQ(Sentence(t, "UNLOCK", "CHEST", "WITH", "KEY"), "The chest isn't locked!\n");
  EXPECT_EQ(Sentence(t, "OPEN", "CHEST"), "The oak chest is now open.\n");
}

// LOCK refuses in this order: missing tool, absent noun, tool not carried, not lockable, already
// locked, open, wrong key. Already locked is judged before the tool, since the bone gets the same
// reply as the key.
TEST_F(DoorsTest, LockRefusesInItsOrderAndLocksAClosedNoun) {
  EXPECT_EQ(Sentence(t, "LOCK", "CHEST"), kStrangeLock);
  EXPECT_TRUE(ParseError());
  EXPECT_EQ(Sentence(t, "LOCK", "BARREL", "WITH", "KEY"), "The  barrel is not here.\n");
  EXPECT_EQ(Sentence(t, "LOCK", "SAFE", "WITH", "PEBBLE"), "You aren't carrying the pebble!\n");
  EXPECT_EQ(Sentence(t, "LOCK", "BOX", "WITH", "KEY"), "The box can't be locked!\n");
  EXPECT_EQ(Sentence(t, "LOCK", "CHEST", "WITH", "KEY"), "The chest is already locked!\n");
  EXPECT_EQ(Sentence(t, "LOCK", "GATES", "WITH", "BONE"), "The gates are already locked!\n");
  Noun(kSafe).isOpen = true;
  EXPECT_EQ(Sentence(t, "LOCK", "SAFE", "WITH", "KEY"), "The steel safe has to be closed before you can lock it!\n");
  EXPECT_EQ(Sentence(t, "CLOSE", "SAFE"), "The steel safe is now closed.\n");
  EXPECT_EQ(Sentence(t, "LOCK", "SAFE", "WITH", "BONE"), "You can't seem to lock the safe with the bone.\n");
  EXPECT_FALSE(Noun(kSafe).isLocked);
  EXPECT_EQ(Sentence(t, "LOCK", "SAFE", "WITH", "KEY"), "You have now locked the steel safe securely with the key.\n");
  EXPECT_TRUE(Noun(kSafe).isLocked);
  EXPECT_FALSE(ParseError());
  Noun(kGates).isLocked = false;
  Noun(kGates).isOpen = true;
  // The plural gates get "them" but keep the reply's fixed "has to be".
  EXPECT_EQ(Sentence(t, "LOCK", "GATES", "WITH", "KEY"), "The iron gates has to be closed before you can lock them!\n");
}

// ALL judges each noun only when the loop reaches it, and here the nouns come in id order. The tin
// (307) follows the box (302), so it is seen open after the box is opened. CLOSE ALL closes the
// box first, which hides the tin.
TEST_F(DoorsTest, AllAnswersForEveryQualifyingNounJudgedWhenTheLoopReachesIt) {
  MoveAway({kChest, kGates});
  Noun(kSafe).isOpen = true;
  // The tin comes into view once the box before it is open.
  EXPECT_EQ(Sentence(t, "OPEN", "ALL"),
            "The  box is now open.\nThe  tin is now open.\nThe steel safe is already open!\n");
  // And goes out of view once the box is closed: it is not answered for.
  EXPECT_EQ(Sentence(t, "CLOSE", "ALL"), "The  box is now closed.\nThe steel safe is now closed.\n");
  // The tin stays open inside the closed box.
  EXPECT_TRUE(Noun(kTin).isOpen);
}

// Only lockable nouns qualify, so the box is skipped, and the sentence's tool goes to every noun.
// Without a tool, each noun gets the strange-request reply and parseError is set.
TEST_F(DoorsTest, LockAndUnlockAllTakeTheSentencesKey) {
  EXPECT_EQ(Sentence(t, "LOCK", "ALL", "WITH", "KEY"),
            "The chest is already locked!\nThe gates are already locked!\n"
            "You have now locked the steel safe securely with the key.\n");
  EXPECT_EQ(Sentence(t, "UNLOCK", "ALL", "WITH", "BONE"),
            "You can't seem to unlock the chest with the bone.\n"
            "You can't seem to unlock the gates with the bone.\n"
            "You can't seem to unlock the safe with the bone.\n");
  EXPECT_EQ(Sentence(t, "UNLOCK", "ALL"),
            "What a strange request!  I really can't figure out what you mean by that.\n"
            "Perhaps, you need to specify a tool to unlock the chest with.\n"
            "What a strange request!  I really can't figure out what you mean by that.\n"
            "Perhaps, you need to specify a tool to unlock the gates with.\n"
            "What a strange request!  I really can't figure out what you mean by that.\n"
            "Perhaps, you need to specify a tool to unlock the safe with.\n");
  EXPECT_TRUE(ParseError());
}

// Each verb has its own reply when nothing qualifies. The pebble, still here, cannot be opened and
// so does not count.
TEST_F(DoorsTest, AllWithNothingToHandle) {
  MoveAway({kChest, kBox, kGates, kSafe});
  EXPECT_EQ(Sentence(t, "OPEN", "ALL"), "There's nothing here to open!\n");
  EXPECT_EQ(Sentence(t, "CLOSE", "ALL"), "There's nothing here to close!\n");
  EXPECT_EQ(Sentence(t, "LOCK", "ALL", "WITH", "KEY"), "There's nothing here to lock!\n");
  EXPECT_EQ(Sentence(t, "UNLOCK", "ALL", "WITH", "KEY"), "There's nothing here to unlock!\n");
}

// A real noun named ALL is taken as that noun, so OPEN ALL opens it alone instead of looping.
TEST_F(DoorsTest, ANounNamedAllIsOpenedOnceNotLoopedOn) {
  MoveAway({kChest, kBox, kGates, kSafe});
  Noun(kPebble).name = "ALL";
  Noun(kPebble).isOpenable = true;
  EXPECT_EQ(Sentence(t, "OPEN", "ALL"), "The  all is now open.\n");
}

TEST_F(DoorsTest, AllHandsOnTheNameSoADoorNounAnswersForTheRoomsDoors) {
  // The door test looks at the sentence's own noun (ALL, which names nothing), not the name
  // handed on: an openable noun named DOOR gets the room's door reply.
  MoveAway({kChest, kBox, kGates, kSafe});
  // A DOOR noun here with hasDoor set: the room's door reply is given and the noun stays closed.
  Noun(kDoor).location = 2;
  t.world().Room(2).hasDoor = true;
  EXPECT_EQ(Sentence(t, "OPEN", "ALL"), "You try your best, but the door won't open!\n");
  EXPECT_FALSE(Noun(kDoor).isOpen);
}

}  // namespace
}  // namespace quelm::testing
