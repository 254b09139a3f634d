// The page's side of each call lives in web/quelm-page.js, as Module.page.
#include "console/frontend/browser/page_bridge.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, quelm_page_render, (const void* cells, unsigned changed, int row, int column, int shape,
                                const char* text, std::size_t size), {
  Module.page.render(cells, changed >>> 0, row, column, shape, text, size);
});
// Polls without suspending the game: the page answers at once, with -1 when no key is queued.
EM_JS(int, quelm_page_take_key, (), { return Module.page.takeKey(); });
// Awaits the page's promise, suspending the WebAssembly code until a key arrives while the page
// keeps running.
EM_ASYNC_JS(int, quelm_page_wait_for_key, (), { return await Module.page.waitForKey(); });
EM_ASYNC_JS(void, quelm_page_wait, (int milliseconds), { await Module.page.wait(milliseconds); });
EM_ASYNC_JS(void, quelm_page_tone, (int hertz, int milliseconds), { await Module.page.tone(hertz, milliseconds); });
// HEAPU8.slice copies the bytes out of the module's memory, so the page holds its own copy. The
// awaited number is the outcome code that the browser file system switches on.
EM_ASYNC_JS(int, quelm_page_store_file, (const char* path, const char* bytes, std::size_t size), {
  return await Module.page.storeFile(UTF8ToString(path), HEAPU8.slice(bytes, bytes + size));
});
EM_ASYNC_JS(void, quelm_page_remove_file, (const char* path), {
  await Module.page.removeFile(UTF8ToString(path));
});
// Not awaited: the printer's bytes are handed over and the game goes on at once.
EM_JS(void, quelm_page_appended, (const char* path, const char* bytes, std::size_t size), {
  Module.page.appended(UTF8ToString(path), HEAPU8.slice(bytes, bytes + size));
});
// UTF8ToString turns the C string into a JavaScript string, so an empty error arrives as an empty
// string.
EM_JS(void, quelm_page_finished, (int exitCode, const char* error), {
  Module.page.finished(exitCode, UTF8ToString(error));
});
// clang-format on

namespace quelm::page {

// The changed-row mask crosses as a JavaScript number; the page side's >>> 0 reads it back as
// unsigned.
void Render(const std::uint16_t* cells, std::uint32_t changedRows, int cursorRow, int cursorColumn, int cursorShape,
            const char* text, std::size_t textSize) {
  quelm_page_render(cells, changedRows, cursorRow, cursorColumn, cursorShape, text, textSize);
}
// These wrappers forward unchanged. A key code of kExtendedKey or more carries a PC scan code, and
// anything lower is a character.
int TakeKey() { return quelm_page_take_key(); }
int WaitForKey() { return quelm_page_wait_for_key(); }
void Wait(int milliseconds) { quelm_page_wait(milliseconds); }
void Tone(int hertz, int milliseconds) { quelm_page_tone(hertz, milliseconds); }
int StoreFile(const char* path, const char* bytes, std::size_t size) {
  return quelm_page_store_file(path, bytes, size);
}
void RemoveFile(const char* path) { quelm_page_remove_file(path); }
void Appended(const char* path, const char* bytes, std::size_t size) { quelm_page_appended(path, bytes, size); }
void Finished(int exitCode, const char* error) { quelm_page_finished(exitCode, error); }

}  // namespace quelm::page
