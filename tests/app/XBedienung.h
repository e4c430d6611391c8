#pragma once
// A user at an X display, for tests that drive another process's windows:
// the top-level windows of a process, their captions and pictures, key
// presses through the X test extension (as a keyboard types them, into the
// window that has the input focus), the mouse's moves, clicks and drags
// through the same extension (as the pointer makes them, at screen
// positions) and the close a window manager sends.
// Only the core protocol and the test extension's one request are used, so
// that nothing beyond libxcb is needed.

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

class XBedienung {
public:
    // Connects to $DISPLAY; IsVerbunden() says whether that worked.
    XBedienung();
    ~XBedienung();
    XBedienung(const XBedienung&) = delete;
    XBedienung& operator=(const XBedienung&) = delete;

    bool IsVerbunden() const { return m_connection != nullptr; }
    // Empty when the test extension and a keyboard map are there, else why not.
    const std::string& GetFehler() const { return m_fehler; }

    // The screen's root window (its picture is the whole screen).
    xcb_window_t Wurzel() const { return m_screen != nullptr ? m_screen->root : XCB_NONE; }
    // The mapped top-level windows whose _NET_WM_PID is the process's.
    std::vector<xcb_window_t> SichtbareFenster(uint32_t pid);
    // The caption (_NET_WM_NAME, else WM_NAME), as UTF-8.
    std::string Titel(xcb_window_t window);
    // Whether the window names another window it belongs to (a dialog).
    bool IsUntergeordnet(xcb_window_t window);
    // The window's place on the screen (an empty rectangle when it went).
    QRect Ort(xcb_window_t window);
    // The window's contents as the screen shows them (a null image when the
    // window went or the screen's format is not 32-bit true colour).
    QImage Bild(xcb_window_t window);

    // Moves and sizes the window, as a user does through the window manager.
    void Platziere(xcb_window_t window, int x, int y, int breite, int hoehe);
    // Gives the window the input focus, as a window manager does on a click.
    void Fokussiere(xcb_window_t window);
    // Puts the window above its siblings, as a window manager raises it.
    void Hebe(xcb_window_t window);
    // The screen's top-level windows from the bottom to the top.
    std::vector<xcb_window_t> Stapel();
    // The window that has the input focus.
    xcb_window_t Fokus();
    // Presses and releases the key of the key symbol, holding the modifier
    // key symbols meanwhile; false when the keyboard has no such key.
    bool Taste(uint32_t keysym, std::initializer_list<uint32_t> modifikatoren = {});
    // Types printable ASCII text; false at the first character no key types.
    bool Tippe(const std::string& text);
    // Moves the pointer to the screen point, as a hand moves the mouse.
    void BewegeZeiger(int x, int y);
    // Moves the pointer there and clicks the left button.
    void Klicke(int x, int y);
    // Holds the key of the key symbol down or lets it go (a modifier held
    // through clicks); false when the keyboard has no such key.
    bool HalteTaste(uint32_t keysym, bool unten);

    // The pointer to the screen position, as the mouse moves it there.
    void Zeige(QPoint ort);
    // Presses or releases the mouse button (1 left, 2 middle, 3 right)
    // where the pointer is.
    void Knopf(int knopf, bool unten);
    // A click of the button at the screen position: there, pressed, let go.
    void Klicke(QPoint ort, int knopf = 1);
    // A press at von, the pointer moved to nach in that many steps with the
    // button held, let go there.
    void Ziehe(QPoint von, QPoint nach, int schritte = 8, int knopf = 1);
    // Waits until the server has carried out every request sent so far.
    void Gleiche();
    // Where the pointer is on the screen.
    QPoint Zeiger();
    // The window manager's close: WM_DELETE_WINDOW of WM_PROTOCOLS.
    void SchliesseWieFenstermanager(xcb_window_t window);

private:
    struct Tastenort {
        xcb_keycode_t code = 0;
        bool umschalt = false;
    };
    xcb_atom_t Atom(const char* name);
    std::optional<std::string> Eigenschaft(xcb_window_t window, xcb_atom_t property,
                                           xcb_atom_t type);
    std::optional<Tastenort> FindeTaste(uint32_t keysym) const;
    void LadeTastatur();
    void Druecke(xcb_keycode_t code, bool unten);
    void FalscheEingabe(uint8_t typ, uint8_t detail, int16_t x, int16_t y);

    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    std::string m_fehler;
    xcb_keycode_t m_ersterCode = 0;
    int m_symboleProCode = 0;
    std::vector<xcb_keysym_t> m_symbole;
};
