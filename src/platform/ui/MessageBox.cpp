#include "platform/ui/MessageBox.h"

#include "platform/gdi/CodePage.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/StandardTexts.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/WinApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <cctype>
#include <cstring>
#include <memory>
#include <vector>

namespace ui {

namespace {

CString g_title = "Quillet";
HWND g_mainWindow = nullptr;

struct Button {
    int id;
    CString label;
    QMessageBox::ButtonRole role;
};

std::vector<Button> ButtonsOf(UINT type) {
    const Button ok{IDOK, "OK", QMessageBox::AcceptRole};
    const Button cancel{IDCANCEL, LoadStandardText(StandardText::Cancel), QMessageBox::RejectRole};
    const Button yes{IDYES, LoadStandardText(StandardText::Yes), QMessageBox::YesRole};
    const Button no{IDNO, LoadStandardText(StandardText::No), QMessageBox::NoRole};
    const Button retry{IDRETRY, LoadStandardText(StandardText::Retry), QMessageBox::AcceptRole};
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {ok, cancel};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, LoadStandardText(StandardText::Abort), QMessageBox::RejectRole},
                retry,
                {IDIGNORE, LoadStandardText(StandardText::Ignore), QMessageBox::AcceptRole}};
    case MB_YESNOCANCEL:
        return {yes, no, cancel};
    case MB_YESNO:
        return {yes, no};
    case MB_RETRYCANCEL:
        return {retry, cancel};
    default:
        return {ok};
    }
}

QMessageBox::Icon IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The button whose label underlines the letter (its "&" mnemonic), 0 when none.
int ButtonOfMnemonic(const std::vector<Button>& buttons, char letter) {
    const char wanted = char(std::tolower(static_cast<unsigned char>(letter)));
    for (const Button& b : buttons) {
        const char* amp = std::strchr(b.label, '&');
        if (amp != nullptr && amp[1] != '\0' &&
            char(std::tolower(static_cast<unsigned char>(amp[1]))) == wanted) {
            return b.id;
        }
    }
    return 0;
}

bool HasButton(const std::vector<Button>& buttons, int id) {
    for (const Button& b : buttons) {
        if (b.id == id) {
            return true;
        }
    }
    return false;
}

int RunBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type, UINT promptId) {
    ModalRequest request;
    request.kind = ModalKind::MessageBox;
    request.id = promptId;
    request.caption = caption != nullptr ? CString(caption) : g_title;
    request.text = text;
    request.type = type;
    request.cancelAnswer = CancelAnswer(type);
    ModalGate gate(request);
    if (gate.AnsweredAtOnce()) {
        return int(gate.Answer());
    }

    WindowRecord* ownerRecord = Lookup(owner != nullptr ? owner : MainWindow());
    auto* box = new QMessageBox(ownerRecord != nullptr ? ownerRecord->widget->window() : nullptr);
    box->setWindowTitle(gdi::FromAnsi(request.caption));
    box->setText(gdi::FromAnsi(text));
    box->setIcon(IconOf(type));
    const std::vector<Button> buttons = ButtonsOf(type);
    // Ending the box closes its widget, which asks for a close again: only
    // the first answer counts, and it is the box's answer whatever result
    // QMessageBox itself sets for the button afterwards.
    auto answer = std::make_shared<int>(-1);
    auto finish = [box, answer](int id) {
        if (*answer < 0) {
            *answer = id;
            box->done(id);
        }
    };
    const size_t defaultIndex = std::min<size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Our answer is connected before the box's own click handling,
        // which hides the box and so would answer the close first.
        auto* button = new QPushButton(gdi::FromAnsi(buttons[i].label));
        const int id = buttons[i].id;
        QObject::connect(button, &QPushButton::clicked, box, [finish, id] { finish(id); });
        box->addButton(button, buttons[i].role);
        if (i == defaultIndex) {
            box->setDefaultButton(button);
        }
        if (id == request.cancelAnswer) {
            box->setEscapeButton(button);
        }
    }
    box->adjustSize();
    const QSize size = box->sizeHint();
    QRect area = ownerRecord != nullptr ? ownerRecord->widget->window()->frameGeometry()
                 : QGuiApplication::primaryScreen() != nullptr
                     ? QGuiApplication::primaryScreen()->availableGeometry()
                     : QRect(0, 0, 1024, 768);
    const QPoint corner = area.center() - QPoint(size.width() / 2, size.height() / 2);
    const HWND hwnd = CreateWidgetWindow(box, WS_EX_TOPMOST, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                         RECT{corner.x(), corner.y(), corner.x() + size.width(),
                                              corner.y() + size.height()},
                                         ownerRecord != nullptr ? ownerRecord->hwnd : nullptr, 0,
                                         nullptr);
    if (hwnd == nullptr) {
        return int(gate.Finish(request.cancelAnswer));
    }
    // The window's creation gave it no name: the box keeps its caption.
    ::SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(request.caption)));
    const int cancel = int(request.cancelAnswer);
    // A button's command and closing the box end it as the user would.
    Lookup(hwnd)->extraDefault = [finish, buttons, cancel](UINT message, WPARAM wParam, LPARAM,
                                                           LRESULT& result) {
        result = 0;
        if (message == WM_COMMAND && HasButton(buttons, LOWORD(DWORD(wParam)))) {
            finish(LOWORD(DWORD(wParam)));
            return true;
        }
        // Alt and a button's underlined letter answers as the letter alone
        // does; other Alt keys open no menu of the owner behind the box.
        if (message == WM_SYSCHAR) {
            if (const int id = ButtonOfMnemonic(buttons, char(wParam)); id != 0) {
                finish(id);
            }
            return true;
        }
        if (message == WM_CLOSE) {
            finish(cancel);
            return true;
        }
        return false;
    };
    // The hook's end (a watchdog) ends the box whatever was asked before.
    gate.WindowUp(hwnd, [box, answer](INT_PTR ended) {
        *answer = int(ended);
        box->done(int(ended));
    });
    const int result = box->exec();
    ::DestroyWindow(hwnd);
    return int(gate.Finish(*answer >= 0 ? *answer : result));
}

}  // namespace

void SetApplicationTitle(const char* title) {
    g_title = title;
}

CString ApplicationTitle() {
    return g_title;
}

void SetMainWindow(HWND hWnd) {
    g_mainWindow = hWnd;
}

HWND MainWindow() {
    if (Lookup(g_mainWindow) != nullptr) {
        return g_mainWindow;
    }
    // Else the application's main window: a dialog or box without a parent
    // belongs to it, stays above it and keeps it disabled while it runs.
    CWnd* main = AfxGetMainWnd();
    return main != nullptr && Lookup(main->GetSafeHwnd()) != nullptr ? main->GetSafeHwnd() : nullptr;
}

int CancelAnswer(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDOK;
    }
}

}  // namespace ui

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
    return ui::RunBox(nullptr, lpszText, nullptr, nType, nIDHelp);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    const CString text = LoadResourceString(nIDPrompt);
    return ui::RunBox(nullptr, text, nullptr, nType, nIDHelp == UINT(-1) ? nIDPrompt : nIDHelp);
}

int MessageBox(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    return ui::RunBox(hWnd, lpText, lpCaption, uType, 0);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    return ui::RunBox(m_hWnd, lpszText, lpszCaption, nType, 0);
}

BOOL MessageBeep(UINT) {
    if (QApplication::instance() != nullptr) {
        QApplication::beep();
    }
    return TRUE;
}
