/*
 * Picks a face once and makes fonts of it at whatever size is asked for. The choice falls through
 * three stages: a short list of known faces, a search of the installed fonts by the glyphs they
 * hold, and the system's message font. Both searches run GDI's font enumeration, whose callback
 * returns 0 to stop at the first match and 1 to go on.
 */
#include "win32/window/ui_font.h"

#include <algorithm>

namespace vesk {

std::wstring ChooseUiFace(const std::function<bool(std::wstring_view)>& installed) {
  for (const wchar_t* face : {L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic"}) {
    if (installed(face)) return face;
  }
  return {};
}

bool FontInstalled(std::wstring_view face) {
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  // A longer name is cut to 31 characters; the zeroed structure supplies the terminator.
  const std::size_t n = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.begin(), n, lf.lfFaceName);
  HDC dc = GetDC(nullptr);
  bool found = false;
  EnumFontFamiliesExW(
      dc, &lf,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

std::wstring AnyJapaneseFace() {
  struct Search {
    HDC dc;
    std::wstring face;
  } search{GetDC(nullptr), {}};
  LOGFONTW lf{};
  // With the face name left empty, the enumeration runs over the faces that offer this character
  // set.
  lf.lfCharSet = SHIFTJIS_CHARSET;
  EnumFontFamiliesExW(
      search.dc, &lf,
      [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) -> int {
        auto& s = *reinterpret_cast<Search*>(data);
        // Faces beginning with "@" set their glyphs for vertical lines.
        if (font->lfFaceName[0] == L'@') return 1;
        // A face for labels has Latin letters as well as kana (some fallback faces lack them).
        HFONT probe = CreateFontIndirectW(font);
        HGDIOBJ old = SelectObject(s.dc, probe);
        WORD glyphs[2] = {};
        // The flag makes GDI report a missing character as 0xFFFF, so both entries must differ
        // from it.
        const bool complete =
            GetGlyphIndicesW(s.dc, L"Aあ", 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == 2 &&
            glyphs[0] != 0xFFFF && glyphs[1] != 0xFFFF;
        // The probe is deselected before it is deleted, because GDI does not delete a font that is
        // still selected.
        SelectObject(s.dc, old);
        DeleteObject(probe);
        if (!complete) return 1;
        s.face = font->lfFaceName;
        return 0;
      },
      reinterpret_cast<LPARAM>(&search), 0);
  ReleaseDC(nullptr, search.dc);
  return search.face;
}

HFONT CreateUiFont(int pixelHeight) {
  // The search runs on the first call and its result serves later ones, so a font installed
  // meanwhile is not noticed.
  static const std::wstring face = [] {
    std::wstring chosen = ChooseUiFace(FontInstalled);
    if (chosen.empty()) chosen = AnyJapaneseFace();
    if (!chosen.empty()) return chosen;
    // No Japanese face at all: the face of the system's message boxes.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
      chosen = metrics.lfMessageFont.lfFaceName;
    return chosen;
  }();
  // A negative height asks for character height rather than cell height. The caller owns the font
  // and must delete it.
  return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

}  // namespace vesk
