/*
 * Passes text between the game and the desktop through SDL; a refused write is only logged, and a
 * null read becomes empty text.
 */
#include "SystemClipboard.h"

#include <SDL.h>

#include "engine/util/Log.h"

namespace secondgear {

void SystemClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::Log::Warning(std::string("the clipboard refused the text: ") + SDL_GetError());
}

std::string SystemClipboard::GetText() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace secondgear
