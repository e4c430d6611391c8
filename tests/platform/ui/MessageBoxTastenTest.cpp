// A message box as the keyboard answers it: a button's underlined letter
// alone and with Alt held, and the box's caption, the program's name.

#include "UiTestSupport.h"

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

// Finds the first visible message box among the top-level widgets, or nullptr. Hidden boxes are
// passed over, since one already answered may still exist.
QMessageBox* OffeneBox() {
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(fenster); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

class MessageBoxTastenTest : public UiTest {};

TEST_F(MessageBoxTastenTest, AButtonsLetterAnswersWithAndWithoutAlt) {
    // One key stroke and the button it must press, given by the ID that AfxMessageBox returns.
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers modifikatoren;
        const char* text;
        int antwort;
    };
    // The letters are those of the buttons' own captions, so yes answers to J. Each appears
    // without and with Alt, and both must give the same ID.
    const Fall faelle[] = {
        {Qt::Key_N, Qt::NoModifier, "n", IDNO},  {Qt::Key_N, Qt::AltModifier, "n", IDNO},
        {Qt::Key_J, Qt::NoModifier, "j", IDYES}, {Qt::Key_J, Qt::AltModifier, "j", IDYES},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.text) + (fall.modifikatoren != Qt::NoModifier ? " with Alt" : ""));
        QString titel;
        // AfxMessageBox returns only once the box is answered, so the keys have to be scripted
        // before the call and are sent from inside it.
        ui::ModalScript script;
        ui::ModalScript::Step drueckt;
        drueckt.kind = ui::ModalKind::MessageBox;
        drueckt.act = [&](HWND) {
            QMessageBox* box = OffeneBox();
            ASSERT_NE(box, nullptr);
            // Read while the box is open; after the answer there is no box left to ask.
            titel = box->windowTitle();
            // Keys go to the focused widget as they would from a real keyboard, or to the box
            // itself if nothing has the focus.
            QWidget* ziel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
            QKeyEvent unten(QEvent::KeyPress, fall.taste, fall.modifikatoren, QString::fromLatin1(fall.text));
            QApplication::sendEvent(ziel, &unten);
            QKeyEvent oben(QEvent::KeyRelease, fall.taste, fall.modifikatoren, QString::fromLatin1(fall.text));
            QApplication::sendEvent(ziel, &oben);
        };
        script.Then(drueckt);
        // The text is in the ANSI code page, where C4 is the capital A umlaut. The escape ends at
        // the n, which is no hex digit.
        EXPECT_EQ(AfxMessageBox("\xC4nderungen an \"0.00:2\" speichern?", MB_YESNOCANCEL | MB_ICONQUESTION),
                  fall.antwort);
        // Proves that the step really ran.
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(titel.toStdString(), "Quillet");
    }
}

// Alt with a letter no button has neither answers nor reaches anything behind the box.
TEST_F(MessageBoxTastenTest, AltWithAnotherLetterLeavesTheBoxOpen) {
    ui::ModalScript script(600);
    ui::ModalScript::Step drueckt;
    drueckt.kind = ui::ModalKind::MessageBox;
    bool offenDanach = false;
    drueckt.act = [&](HWND) {
        QMessageBox* box = OffeneBox();
        ASSERT_NE(box, nullptr);
        QWidget* ziel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
        QKeyEvent unten(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, "x");
        QApplication::sendEvent(ziel, &unten);
        // sendEvent returns after the key has been handled, so this sees its effect. The reject
        // below then closes the box, without which AfxMessageBox would not return.
        offenDanach = OffeneBox() != nullptr;
        box->reject();
    };
    script.Then(drueckt);
    AfxMessageBox("Weiter?", MB_YESNO);
    EXPECT_TRUE(offenDanach);
    ui::TakeModalFailures();
}

}  // namespace
