// The font of the window's controls: a Japanese UI face that Windows has.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "win32/windows_api.h"

namespace vesk {

// The first of Yu Gothic UI, Meiryo UI and MS UI Gothic for which `installed` says yes; empty
// when none is.
std::wstring ChooseUiFace(const std::function<bool(std::wstring_view)>& installed);

// Whether GDI knows a font family of that name.
bool FontInstalled(std::wstring_view face);

// The first face that GDI lists for the Japanese character set with glyphs for Latin letters
// and kana, for setting lines across; empty when there is none.
std::wstring AnyJapaneseFace();

// The controls' font at a character height in pixels: the chosen face, else any Japanese face
// (Wine without the Windows fonts), else the message boxes' face.
HFONT CreateUiFont(int pixelHeight);

}  // namespace vesk
