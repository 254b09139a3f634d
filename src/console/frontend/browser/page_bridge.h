#pragma once
// The calls between the game, compiled to WebAssembly, and the page that runs it. The page
// implements them (web/quelm-page.js); the waiting ones suspend the game until the page answers.

#include <cstddef>
#include <cstdint>

namespace quelm::page {

// Key codes from the page: an ASCII character, or kExtendedKey plus a PC scan code.
constexpr int kExtendedKey = 256;

// Draws the rows marked in changedRows (bit 0 the status row) from cells (80 x 25, each a code
// page 437 byte | attribute << 8), the cursor, and adds text (code page 437) to what is read out.
void Render(const std::uint16_t* cells, std::uint32_t changedRows, int cursorRow, int cursorColumn, int cursorShape,
            const char* text, std::size_t textSize);
// A key typed and not yet read, or -1.
int TakeKey();
// Waits for the next key.
int WaitForKey();
// Waits the milliseconds, or less when a key is typed meanwhile (the key stays to be read).
void Wait(int milliseconds);
void Tone(int hertz, int milliseconds);
// Keeps a file in the browser's storage and returns once it is there: 0 kept, 1 the storage is
// full, 2 another failure.
int StoreFile(const char* path, const char* bytes, std::size_t size);
// Removes a file from the browser's storage and returns once it is gone.
void RemoveFile(const char* path);
// Bytes appended to a file (the printer's), for the page to offer as a download.
void Appended(const char* path, const char* bytes, std::size_t size);
// The run has ended with the exit code; error is QUELM's message for a broken game, or empty.
void Finished(int exitCode, const char* error);

}  // namespace quelm::page
