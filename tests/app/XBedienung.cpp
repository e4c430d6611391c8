/*
 * Drives windows of another process over an own connection to the X server, asking the server
 * about them and sending it imitated input. The constructor connects, picks the screen, checks for
 * the test extension and loads the keyboard map that key presses are looked up in. Key, button and
 * motion calls all end in FalscheEingabe, which queues one request; the public methods above it
 * flush. A non-empty m_fehler blocks that input, while the window queries depend just on the
 * connection and m_screen, so a caller checks IsVerbunden() before them.
 */
#include "XBedienung.h"

#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <QString>

namespace {

// Replies of libxcb are malloc'ed.
struct Frei {
    void operator()(void* p) const { std::free(p); }
};
// Owns a reply and frees it on every return path; a failed request gives a null pointer, which
// each user tests before reading.
template <typename T>
using Antwort = std::unique_ptr<T, Frei>;

constexpr uint32_t kShiftL = 0xFFE1;
// Event codes of the core protocol; they go into the typ field of FakeInputAnfrage to say which
// event the server shall imitate.
constexpr uint8_t kXKeyPress = 2;
constexpr uint8_t kXKeyRelease = 3;
constexpr uint8_t kXButtonPress = 4;
constexpr uint8_t kXButtonRelease = 5;
constexpr uint8_t kXMotionNotify = 6;
// The test extension's FakeInput request, as the protocol lays it out
// (36 bytes; libxcb fills in the opcodes and the length).
constexpr uint8_t kFakeInput = 2;
// Sent byte for byte as it lies in memory, so the order, widths and padding of the fields are the
// wire format and must not change.
struct FakeInputAnfrage {
    uint8_t major = 0;
    uint8_t minor = 0;
    uint16_t laenge = 0;
    uint8_t typ = 0;
    uint8_t detail = 0;
    uint8_t pad0[2] = {};
    // Zero asks for no delay before the event.
    uint32_t zeit = 0;
    uint32_t wurzel = 0;
    uint8_t pad1[8] = {};
    int16_t x = 0;
    int16_t y = 0;
    uint8_t pad2[7] = {};
    uint8_t geraet = 0;
};
static_assert(sizeof(FakeInputAnfrage) == 36);
// Not const, because libxcb writes its own id for the extension into the second member at first
// use.
xcb_extension_t g_xtest = {"XTEST", 0};

}  // namespace

XBedienung::XBedienung() {
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect hands back a connection object even on failure, and that object must be
    // disconnected too. Setting the pointer to null afterwards keeps the destructor from doing it
    // again.
    if (xcb_connection_has_error(m_connection) != 0) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        m_fehler = "no X display";
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // The display name picks the screen: ":0.1" gives screenNumber 1, so the iterator takes one
    // step.
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) {
        xcb_screen_next(&it);
    }
    // Points into the connection's setup data, so it is valid as long as the connection is open
    // and is never freed here.
    m_screen = it.data;
    Antwort<xcb_query_extension_reply_t> xtest(xcb_query_extension_reply(
        m_connection, xcb_query_extension(m_connection, 5, "XTEST"), nullptr));
    // The connection stays open here: windows can still be queried, but m_fehler makes the input
    // methods refuse.
    if (!xtest || xtest->present == 0) {
        m_fehler = "the X server has no test extension";
        return;
    }
    LadeTastatur();
}

XBedienung::~XBedienung() {
    if (m_connection != nullptr) {
        xcb_disconnect(m_connection);
    }
}

void XBedienung::LadeTastatur() {
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    m_ersterCode = setup->min_keycode;
    // Both ends count: codes 8 to 255 are 248 keys. The protocol starts codes at 8, so the number
    // fits the uint8_t of the request.
    const int anzahl = setup->max_keycode - setup->min_keycode + 1;
    Antwort<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, m_ersterCode, uint8_t(anzahl)),
        nullptr));
    if (!map) {
        m_fehler = "no keyboard map";
        return;
    }
    m_symboleProCode = map->keysyms_per_keycode;
    const xcb_keysym_t* symbole = xcb_get_keyboard_mapping_keysyms(map.get());
    // Copied, because the symbols lie inside the reply, which is freed when the method returns.
    // The table is flat: m_symboleProCode entries for the first code, then as many for the next.
    m_symbole.assign(symbole, symbole + xcb_get_keyboard_mapping_keysyms_length(map.get()));
}

// The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means that the
// request failed. Nothing is cached; each call is a round trip.
xcb_atom_t XBedienung::Atom(const char* name) {
    Antwort<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
        nullptr));
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Gives the raw bytes of a property, or nullopt when it is missing or the window is gone. A
// property of another type than asked for gives an empty string, since the server then sends its
// type without the value. The length 4096 counts 32-bit units, so at most 16384 bytes are read.
std::optional<std::string> XBedienung::Eigenschaft(xcb_window_t window, xcb_atom_t property,
                                                   xcb_atom_t type) {
    Antwort<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(data, data + xcb_get_property_value_length(reply.get()));
}

std::vector<xcb_window_t> XBedienung::SichtbareFenster(uint32_t pid) {
    std::vector<xcb_window_t> fenster;
    Antwort<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_screen->root), nullptr));
    if (!tree) {
        return fenster;
    }
    const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
    const xcb_window_t* kinder = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        Antwort<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, kinder[i]), nullptr));
        // The window can vanish between the tree query and this one; it then has no attributes and
        // is skipped like an unmapped one.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        const std::optional<std::string> wert = Eigenschaft(kinder[i], pidAtom, XCB_ATOM_CARDINAL);
        uint32_t fensterPid = 0;
        // A window without a four-byte value keeps process id 0. The bytes are copied with memcpy
        // because the string's buffer is not a uint32_t object.
        if (wert && wert->size() == sizeof(fensterPid)) {
            std::memcpy(&fensterPid, wert->data(), sizeof(fensterPid));
        }
        if (fensterPid == pid) {
            fenster.push_back(kinder[i]);
        }
    }
    return fenster;
}

std::string XBedienung::Titel(xcb_window_t window) {
    // A _NET_WM_NAME that is present wins even when it is empty; WM_NAME is asked for just when it
    // is missing.
    if (auto utf8 = Eigenschaft(window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"))) {
        return *utf8;
    }
    const std::optional<std::string> latin1 =
        Eigenschaft(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    // Latin-1 bytes above 0x7F become two bytes in UTF-8: 0xE4 turns into 0xC3 0xA4.
    return latin1 ? QString::fromLatin1(latin1->data(), qsizetype(latin1->size())).toStdString()
                  : "";
}

bool XBedienung::IsUntergeordnet(xcb_window_t window) {
    return Eigenschaft(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).has_value();
}

QRect XBedienung::Ort(xcb_window_t window) {
    Antwort<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    // The geometry's own x and y are relative to the parent, which may be a window manager's
    // frame, so the window's origin is translated to the root instead. Width and height leave out
    // the border.
    Antwort<xcb_translate_coordinates_reply_t> ort(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_screen->root, 0, 0),
        nullptr));
    if (!geometry || !ort) {
        return {};
    }
    return QRect(ort->dst_x, ort->dst_y, geometry->width, geometry->height);
}

// The part of the screen the window covers, read from the root window, so
// that a window reaching past the screen's edge still gives its visible part.
QImage XBedienung::Bild(xcb_window_t window) {
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    bool wahreFarbe32 = false;
    // The depth alone does not give the memory layout: 24-bit pixels may be packed into 3 bytes or
    // padded to 4. The row copy below needs 4 bytes per pixel and rows without a gap.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
        if (it.data->depth == m_screen->root_depth) {
            wahreFarbe32 = it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
        }
    }
    if (!wahreFarbe32 || m_screen->root_depth != 24 ||
        setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return {};
    }
    // The server refuses an image request that reaches outside the root window. A window at x =
    // -20 that is 100 wide is cut to x = 0 and width 80.
    const QRect ort =
        Ort(window) & QRect(0, 0, m_screen->width_in_pixels, m_screen->height_in_pixels);
    if (ort.isEmpty()) {
        return {};
    }
    const int links = ort.left();
    const int oben = ort.top();
    // QRect::right() is the last column inside: left 0 and width 80 give 79, so 1 is added to get
    // the width back from the difference.
    const int rechts = ort.right() + 1;
    const int unten = ort.bottom() + 1;
    const int breite = rechts - links;
    const int hoehe = unten - oben;
    Antwort<xcb_get_image_reply_t> image(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, int16_t(links),
                      int16_t(oben), uint16_t(breite), uint16_t(hoehe), ~0U),
        nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < breite * hoehe * 4) {
        return {};
    }
    // Little-endian 32-bit pixels with red in bits 16-23: Qt's RGB32 layout.
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    const uint8_t* data = xcb_get_image_data(image.get());
    for (int y = 0; y < hoehe; ++y) {
        // Copied row by row, as the QImage manages its own row addresses; the reply is freed on
        // return.
        std::memcpy(bild.scanLine(y), data + size_t(y) * size_t(breite) * 4, size_t(breite) * 4);
    }
    return bild;
}

void XBedienung::Platziere(xcb_window_t window, int x, int y, int breite, int hoehe) {
    // The values must follow the order of the mask bits: x, y, width, height. A negative position
    // survives the cast, since the server reads the low 16 bits as signed.
    const uint32_t werte[] = {uint32_t(x), uint32_t(y), uint32_t(breite), uint32_t(hoehe)};
    xcb_configure_window(m_connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         werte);
    xcb_flush(m_connection);
}

void XBedienung::Fokussiere(xcb_window_t window) {
    // Should the window become unviewable later, the server passes the focus to its parent.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void XBedienung::Hebe(xcb_window_t window) {
    const uint32_t oben[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, oben);
    xcb_flush(m_connection);
}

std::vector<xcb_window_t> XBedienung::Stapel() {
    std::vector<xcb_window_t> fenster;
    xcb_query_tree_reply_t* baum = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, Wurzel()), nullptr);
    if (baum != nullptr) {
        const xcb_window_t* kinder = xcb_query_tree_children(baum);
        // The server lists children from the bottom to the top, so the order is kept. They lie
        // inside the reply and must be copied before it is freed.
        fenster.assign(kinder, kinder + xcb_query_tree_children_length(baum));
        std::free(baum);
    }
    return fenster;
}

xcb_window_t XBedienung::Fokus() {
    xcb_get_input_focus_reply_t* antwort =
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    // The result need not be a window: the protocol also uses 0 for no focus and 1 for the window
    // under the pointer.
    const xcb_window_t fenster = antwort != nullptr ? antwort->focus : xcb_window_t(XCB_NONE);
    std::free(antwort);
    return fenster;
}

// Finds the key code for a symbol and whether Shift is needed. With first code 8 and 7 symbols per
// code, code 38 is row 30: entry 210 is its plain symbol, entry 211 the shifted one. Further
// levels are not searched.
std::optional<XBedienung::Tastenort> XBedienung::FindeTaste(uint32_t keysym) const {
    // Also covers a keyboard map that was never loaded, and keeps the division below from dividing
    // by zero.
    if (m_symboleProCode <= 0) {
        return std::nullopt;
    }
    const size_t codes = m_symbole.size() / size_t(m_symboleProCode);
    // The plain level first: a key that types the symbol without Shift wins.
    for (int ebene = 0; ebene < std::min(2, m_symboleProCode); ++ebene) {
        for (size_t i = 0; i < codes; ++i) {
            if (m_symbole[i * size_t(m_symboleProCode) + size_t(ebene)] == keysym) {
                return Tastenort{xcb_keycode_t(m_ersterCode + i), ebene == 1};
            }
        }
    }
    return std::nullopt;
}

void XBedienung::FalscheEingabe(uint8_t typ, uint8_t detail, int16_t x, int16_t y) {
    FakeInputAnfrage anfrage;
    anfrage.typ = typ;
    anfrage.detail = detail;
    // A motion names the root window its position is on; keys and buttons
    // take none.
    anfrage.wurzel = typ == kXMotionNotify ? m_screen->root : XCB_NONE;
    anfrage.x = x;
    anfrage.y = y;
    // libxcb uses the two entries before the pointer it is given for itself, so the request starts
    // at index 2. The last entry is the padding to a multiple of 4 bytes, which is empty for 36
    // bytes.
    iovec teile[4] = {};
    teile[2].iov_base = &anfrage;
    teile[2].iov_len = sizeof(anfrage);
    teile[3].iov_base = nullptr;
    teile[3].iov_len = 0;
    // Two parts, the extension, its request number, and 1 for a request without a reply. It is
    // just queued here; the caller flushes.
    const xcb_protocol_request_t request = {2, &g_xtest, kFakeInput, 1};
    xcb_send_request(m_connection, 0, teile + 2, &request);
}

void XBedienung::BewegeZeiger(int x, int y) {
    Zeige(QPoint(x, y));
}

void XBedienung::Klicke(int x, int y) {
    Klicke(QPoint(x, y));
}

void XBedienung::Druecke(xcb_keycode_t code, bool unten) {
    FalscheEingabe(unten ? kXKeyPress : kXKeyRelease, code, 0, 0);
}

bool XBedienung::Taste(uint32_t keysym, std::initializer_list<uint32_t> modifikatoren) {
    const std::optional<Tastenort> taste = FindeTaste(keysym);
    if (!taste || !m_fehler.empty()) {
        return false;
    }
    std::vector<xcb_keycode_t> gehalten;
    std::vector<uint32_t> alle(modifikatoren);
    if (taste->umschalt) {
        alle.push_back(kShiftL);
    }
    // All modifiers are looked up before the first press, so a missing one returns false with no
    // key left down.
    for (uint32_t modifikator : alle) {
        const std::optional<Tastenort> m = FindeTaste(modifikator);
        if (!m) {
            return false;
        }
        gehalten.push_back(m->code);
    }
    for (xcb_keycode_t code : gehalten) {
        Druecke(code, true);
    }
    Druecke(taste->code, true);
    Druecke(taste->code, false);
    // Let go in reverse order, as fingers do. For an "A" on the shifted level: Shift down, key
    // down, key up, Shift up.
    for (auto it = gehalten.rbegin(); it != gehalten.rend(); ++it) {
        Druecke(*it, false);
    }
    xcb_flush(m_connection);
    return true;
}

bool XBedienung::Tippe(const std::string& text) {
    // Characters before a failing one have already been sent. Bytes from 0x80 on fail the range
    // check whether char is signed or not.
    for (char c : text) {
        // Printable ASCII characters are their own key symbols.
        if (c < 0x20 || c > 0x7E || !Taste(uint32_t(static_cast<unsigned char>(c)))) {
            return false;
        }
    }
    return true;
}

bool XBedienung::HalteTaste(uint32_t keysym, bool unten) {
    const std::optional<Tastenort> taste = FindeTaste(keysym);
    if (!taste || !m_fehler.empty()) {
        return false;
    }
    // The key stays down in the server until a call with unten false; nothing here remembers it.
    // Shift is not added for a symbol of the shifted level.
    Druecke(taste->code, unten);
    xcb_flush(m_connection);
    return true;
}

void XBedienung::Zeige(QPoint ort) {
    if (!m_fehler.empty()) {
        return;
    }
    // detail 0: an absolute position on the root window.
    FalscheEingabe(kXMotionNotify, 0, int16_t(ort.x()), int16_t(ort.y()));
    xcb_flush(m_connection);
}

void XBedienung::Knopf(int knopf, bool unten) {
    if (!m_fehler.empty()) {
        return;
    }
    FalscheEingabe(unten ? kXButtonPress : kXButtonRelease, uint8_t(knopf), 0, 0);
    xcb_flush(m_connection);
}

void XBedienung::Klicke(QPoint ort, int knopf) {
    // Button events carry no position, so the pointer must be there before the press.
    Zeige(ort);
    Knopf(knopf, true);
    Knopf(knopf, false);
}

void XBedienung::Ziehe(QPoint von, QPoint nach, int schritte, int knopf) {
    Zeige(von);
    Knopf(knopf, true);
    for (int i = 1; i <= schritte; ++i) {
        // Multiplied before dividing, so that rounding does not add up and the last step lands
        // exactly on nach. A way of 10 in 8 steps passes 1 at the first, 5 at the fourth and ends
        // at 10; dividing first would end at 8.
        Zeige(von + (nach - von) * i / schritte);
    }
    Knopf(knopf, false);
}

void XBedienung::Gleiche() {
    // The server handles a connection's requests in order, so this answer comes after all earlier
    // ones are done. The answer itself is dropped. It does not tell whether the other process has
    // handled its events yet.
    Antwort<xcb_get_input_focus_reply_t> antwort(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

QPoint XBedienung::Zeiger() {
    Antwort<xcb_query_pointer_reply_t> zeiger(xcb_query_pointer_reply(
        m_connection, xcb_query_pointer(m_connection, m_screen->root), nullptr));
    // A failed query gives (0, 0), the same as a pointer in the screen's corner.
    return zeiger ? QPoint(zeiger->root_x, zeiger->root_y) : QPoint();
}

void XBedienung::SchliesseWieFenstermanager(xcb_window_t window) {
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("WM_PROTOCOLS");
    // A request to the program, not a kill: the window's owner may still ask its user or stay
    // open.
    event.data.data32[0] = Atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
}
