// The main window's form as data: captions, help lines, control sizes, colours and the font size,
// read by every front end, so that the windows on each system look alike and are checked against
// one table. Sizes are pixels of a screen at 96 dots per inch; colours are 0x00BBGGRR.
#pragma once

#include <string_view>

#include "graphics/canvas.h"

namespace vesk::form {

inline constexpr std::u16string_view kTitle = u"Vesk－画像を探せ！";

// The window, its panels and the button strip.
inline constexpr Color kWindowColor = 0xC0DCC0;
// The panel behind the file labels.
inline constexpr Color kInfoColor = 0xFFFFFF;
// The help text's background: red 187, green 235, blue 244.
inline constexpr Color kHelpColor = 0xF4EBBB;

// The character height of every control's font, the result list's included.
inline constexpr int kFontHeight = 13;

// The strip of buttons along the bottom of the window.
inline constexpr int kButtonStripHeight = 41;
// The labels in strips below the paint area (LabelM) and below the help text (LabelN).
inline constexpr int kStripLabelHeight = 16;
// Both splitters' bars: Splitter1 between the paint area and the right-hand panel, Splitter2
// below the file labels and the result list.
inline constexpr int kSplitterWidth = 3;
// The white panel of the file labels at the top of the right-hand panel.
inline constexpr int kInfoPanelHeight = 88;

struct ButtonForm {
  std::u16string_view name;
  std::u16string_view caption;  // "&" marks the Alt key
  int left;  // from the strip's left edge; for a right-aligned button, its margin on all sides
  int top;
  int width;
  int height;  // 0: the strip's height less the margins
  bool rightAligned;
  bool shown;  // a hidden button is never shown and takes no focus
};

inline constexpr ButtonForm kOkButton{u"Button1", u"ＯＫ (&Y)", 4, 4, 85, 35, false, true};
inline constexpr ButtonForm kCancelButton{u"Button2", u"キャンセル (&N)", 100, 4, 130, 35, false,
                                          false};
inline constexpr ButtonForm kSearchButton{u"Button3", u"検索 (&S)", 2, 2, 89, 0, true, true};

// The labels on the white panel: the caption at its top-left corner, then the drawing file, the
// host program, the auto-save folder and the packing folder, one per step, indented.
inline constexpr std::u16string_view kFileCaption = u"図面ファイル名：";
inline constexpr int kInfoLabelIndent = 8;
inline constexpr int kInfoLabelStep = 16;

// The result list's context menu and Ctrl+C.
inline constexpr std::u16string_view kCopyListCaption = u"一覧をコピー(&C)";
// The list menu's entries for a missing line's best candidate; greyed on a line without one.
inline constexpr std::u16string_view kOpenCandidateFolderCaption = u"候補のフォルダを開く";
inline constexpr std::u16string_view kCopyCandidatePathCaption = u"候補のパスをコピー";

// The help text, one line each; a leading "　" is the full-width space.
inline constexpr std::u16string_view kHelpLines[] = {
    u"◇[検索]をクリックして下さい。",
    u"◇マークは文字基準点に付けられます。",
    u"◆画像同梱用の一時作成フォルダは、最新のものを見に行く為、",
    u"　Jw_cadを複数起動している場合には正常にチェック出来ません。",
    u"◇一覧の画像ファイル名の右横",
    u"　「？」・・・図面が新規状態で相対パス表記の場合。",
    u"　「○」・・・画像ファイルが見つかりました。",
    u"　「×」・・・画像ファイルが見つかりません。",
    u"　「※」・・・ネットワーク共用フォルダを直接参照しています。",
    u"　　　　　　画像同梱には失敗しますので要注意。",
    u"　",
    u"◆ブロック図形内のものは処理出来ませんので",
    u"　御注意下さい。",
    u"　ブロック編集内で行う場合には、本ソフトを",
    u"　Jw_cadのインストール・フォルダに配置して",
    u"　実行を行う必要がある場合があります。",
};

// The result list's horizontal scroll width for lines of `halfWidths` half-width characters
// (a full-width one counts two).
constexpr int ListScrollWidth(int halfWidths) {
  return halfWidths * (kFontHeight / 2 + 1) + 8;
}

}  // namespace vesk::form
