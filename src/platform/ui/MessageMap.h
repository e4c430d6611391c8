#pragma once
// Message tables: one static table per class, chained to its base class's,
// searched most derived first. Each entry names a message (or a command,
// notification or reflected notification) and a handler; the handler is a
// small function made from the member function by the entry's macro, which
// checks the member's exact signature at compile time and calls it on the
// object, so no member-function pointer is ever cast.
//
//   class CMyView : public CWnd {
//       DECLARE_MESSAGE_MAP()
//       void OnPaint();
//       LRESULT OnPrivate(WPARAM, LPARAM);
//   };
//   BEGIN_MESSAGE_MAP(CMyView, CWnd)
//       ON_WM_PAINT()
//       ON_MESSAGE(1129, &CMyView::OnPrivate)
//   END_MESSAGE_MAP()

#include "platform/ui/UiTypes.h"

#include <type_traits>

class CCmdTarget;

// The kinds of table entries; End closes a table.
enum class MessageEntryKind : UINT {
    End = 0,
    Window = 1,        // a window message by number
    Registered = 2,    // a message number found in a variable at run time
    Command = 3,       // WM_COMMAND of one id (menu, accelerator, button clicks)
    CommandRange = 4,  // WM_COMMAND of an id range; the handler gets the id
    Control = 5,       // WM_COMMAND with a notification code from a child control
    Notify = 6,        // WM_NOTIFY with a code from a child control
    ControlReflect = 7,  // a control's own WM_COMMAND notification, reflected to it
    NotifyReflect = 8,   // a control's own WM_NOTIFY, reflected to it
    // Command-update requests (see app/CmdUI.h).
    UpdateCommand = 9,        // the update request of one command id
    UpdateCommandRange = 10,  // the update requests of an id range
    // WM_NOTIFY with a code from an id range; the handler answers whether
    // it took it, else the search goes on (tool-tip text requests).
    NotifyExRange = 11,
};

// Calls the entry's member on the target. Window messages pass their own
// parameters; commands pass the id in wParam; notifications pass the NMHDR
// in lParam and answer the handler's result.
using MessageHandler = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
    MessageEntryKind kind;
    UINT message;            // Window: the message number
    UINT code;               // Control, Notify and the reflections: the notification code
    UINT id;                 // the control or command id (first of a range)
    UINT lastId;             // last id of a range
    const UINT* registered;  // Registered: where the number is
    MessageHandler handler;
};

struct MessageMap {
    const MessageMap* (*baseMap)();  // nullptr for the root
    const MessageMapEntry* entries;  // closed by an End entry
};

namespace ui::msgmap {

template <class T>
struct MemberTraits;
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
    using Class = C;
};

template <auto F>
using ClassOf = typename MemberTraits<decltype(F)>::Class;

// True when F is exactly R (Class::*)(A...) for its own class.
template <auto F, class R, class... A>
constexpr bool kHasSignature = std::is_same_v<decltype(F), R (ClassOf<F>::*)(A...)>;

template <auto F>
ClassOf<F>* Target(CCmdTarget* target) {
    return static_cast<ClassOf<F>*>(target);
}

template <auto F>
LRESULT Message(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, LRESULT, WPARAM, LPARAM>,
                  "ON_MESSAGE needs LRESULT (WPARAM, LPARAM)");
    return (Target<F>(t)->*F)(w, l);
}

template <auto F>
LRESULT Command(CCmdTarget* t, WPARAM, LPARAM) {
    static_assert(kHasSignature<F, void>, "ON_COMMAND needs void ()");
    (Target<F>(t)->*F)();
    return 0;
}

template <auto F>
LRESULT CommandRange(CCmdTarget* t, WPARAM w, LPARAM) {
    static_assert(kHasSignature<F, void, UINT>, "ON_COMMAND_RANGE needs void (UINT nID)");
    (Target<F>(t)->*F)(UINT(w));
    return 0;
}

template <auto F>
LRESULT Notify(CCmdTarget* t, WPARAM, LPARAM l) {
    static_assert(kHasSignature<F, void, NMHDR*, LRESULT*>,
                  "ON_NOTIFY needs void (NMHDR*, LRESULT*)");
    LRESULT result = 0;
    (Target<F>(t)->*F)(reinterpret_cast<NMHDR*>(l), &result);
    return result;
}

template <auto F>
LRESULT NotifyEx(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, BOOL, UINT, NMHDR*, LRESULT*>,
                  "ON_NOTIFY_EX_RANGE needs BOOL (UINT id, NMHDR*, LRESULT*)");
    // wParam carries where the handler's result goes.
    return (Target<F>(t)->*F)(UINT(reinterpret_cast<NMHDR*>(l)->idFrom), reinterpret_cast<NMHDR*>(l),
                              reinterpret_cast<LRESULT*>(w));
}

}  // namespace ui::msgmap

#define DECLARE_MESSAGE_MAP()                          \
protected:                                             \
    static const MessageMap* GetThisMessageMap();      \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                     \
    const MessageMap* theClass::GetMessageMap() const {            \
        return GetThisMessageMap();                                \
    }                                                              \
    const MessageMap* theClass::GetThisMessageMap() {              \
        using ThisClass = theClass;                                \
        using TheBaseClass = baseClass;                            \
        static_assert(std::is_base_of_v<TheBaseClass, ThisClass>); \
        static const MessageMapEntry s_entries[] = {

#define END_MESSAGE_MAP()                                                              \
    {MessageEntryKind::End, 0, 0, 0, 0, nullptr, nullptr}                             \
    }                                                                                  \
    ;                                                                                  \
    static const MessageMap s_map = {&TheBaseClass::GetThisMessageMap, &s_entries[0]}; \
    return &s_map;                                                                     \
    }

// An entry for a window message with a cracker made from the member.
#define QUILLET_ON_WINDOW_MESSAGE(message, cracker, member) \
    {MessageEntryKind::Window, UINT(message), 0, 0, 0, nullptr, &cracker<member>},

#define ON_MESSAGE(message, memberFxn) \
    QUILLET_ON_WINDOW_MESSAGE(message, ::ui::msgmap::Message, memberFxn)
// `variable` is a UINT holding a RegisterWindowMessage number.
#define ON_REGISTERED_MESSAGE(variable, memberFxn)                                           \
    {MessageEntryKind::Registered, 0, 0, 0, 0, &(variable), &::ui::msgmap::Message<memberFxn>},
#define ON_COMMAND(id, memberFxn) \
    {MessageEntryKind::Command, 0, 0, UINT(id), UINT(id), nullptr, &::ui::msgmap::Command<memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                  \
    {MessageEntryKind::CommandRange, 0,       0, UINT(id), UINT(idLast), nullptr, \
     &::ui::msgmap::CommandRange<memberFxn>},
#define ON_CONTROL(code, id, memberFxn)                                  \
    {MessageEntryKind::Control, 0, UINT(code), UINT(id), UINT(id), nullptr, \
     &::ui::msgmap::Command<memberFxn>},
#define ON_NOTIFY(code, id, memberFxn)                                 \
    {MessageEntryKind::Notify, 0, UINT(code), UINT(id), UINT(id), nullptr, \
     &::ui::msgmap::Notify<memberFxn>},
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn)                           \
    {MessageEntryKind::NotifyExRange, 0, UINT(code), UINT(id), UINT(idLast), nullptr, \
     &::ui::msgmap::NotifyEx<memberFxn>},
#define ON_NOTIFY_EX(code, id, memberFxn) ON_NOTIFY_EX_RANGE(code, id, id, memberFxn)
#define ON_CONTROL_REFLECT(code, memberFxn)                           \
    {MessageEntryKind::ControlReflect, 0, UINT(code), 0, 0, nullptr, \
     &::ui::msgmap::Command<memberFxn>},
#define ON_NOTIFY_REFLECT(code, memberFxn)                           \
    {MessageEntryKind::NotifyReflect, 0, UINT(code), 0, 0, nullptr, \
     &::ui::msgmap::Notify<memberFxn>},
