/*
 * Finds the key code of Escape once, then returns a keyboard whose probe fetches the server's key
 * state and tests that code's bit. The probe keeps the application's own X connection, so it must
 * not be used after the application is gone.
 */
#include "qt/window/escape_reader.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/throttled_keyboard.h"

#ifdef VESK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace vesk {

namespace {

#ifdef VESK_HAVE_XCB
constexpr xcb_keysym_t kEscapeKeysym = 0xff1b;

// The key code that carries the Escape key symbol; 0 when none does.
xcb_keycode_t EscapeKeycode(xcb_connection_t* connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  // Both ends are included: codes 8 to 255 make 248.
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
  if (reply == nullptr) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
  const int perCode = reply->keysyms_per_keycode;
  xcb_keycode_t found = 0;
  // The table holds perCode symbols for each key code in turn; the lowest code with Escape among
  // them wins.
  for (int code = 0; code < count && found == 0; ++code) {
    for (int i = 0; i < perCode; ++i) {
      if (syms[code * perCode + i] == kEscapeKeysym) {
        found = static_cast<xcb_keycode_t>(setup->min_keycode + code);
        break;
      }
    }
  }
  // The caller owns an xcb reply and releases it with free.
  std::free(reply);
  return found;
}

bool KeyDown(xcb_connection_t* connection, xcb_keycode_t code) {
  xcb_query_keymap_reply_t* reply =
      xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
  if (reply == nullptr) return false;
  // The map has one bit per key code: code 9 is bit 1 of byte 1.
  const bool down = (reply->keys[code / 8] >> (code % 8)) & 1;
  std::free(reply);
  return down;
}
#endif

}  // namespace

std::unique_ptr<Keyboard> OpenEscapeReader() {
#ifdef VESK_HAVE_XCB
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_connection_t* connection = x11->connection();
    const xcb_keycode_t code = connection != nullptr ? EscapeKeycode(connection) : 0;
    if (code != 0) {
      using namespace std::chrono_literals;
      return std::make_unique<ThrottledKeyboard>(
          [connection, code] { return KeyDown(connection, code); }, 20ms);
    }
  }
#endif
  return std::make_unique<NoKeyboard>();
}

}  // namespace vesk
