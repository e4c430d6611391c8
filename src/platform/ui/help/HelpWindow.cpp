/*
 * Each request reopens the help file, turns the contents page and the wanted page into file URLs
 * and hands both to one Qt window, made on first need. That window leaves navigation and history
 * to a QTextBrowser, whose signals enable the buttons and renew the title. The query methods read
 * the state back from the window and give empty values when there is none.
 */
#include "platform/ui/help/HelpWindow.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/gdi/CodePage.h"
#include "platform/ui/StandardTexts.h"

namespace ui {

namespace {

// Wide enough for a table of keys beside its names, as tall as a page of text.
constexpr int kBreite = 760;
constexpr int kHoehe = 620;

// The standard texts are ANSI strings and must be converted before Qt can show them.
QString Text(StandardText text) {
    const CString t = LoadStandardText(text);
    return gdi::FromAnsi(static_cast<LPCTSTR>(t));
}

}  // namespace

// The Qt window: the buttons above the page. The title follows the page.
class HelpWindow::Fenster : public QWidget {
public:
    // The widgets get this window as parent, so Qt deletes them with it; the member pointers own
    // nothing.
    Fenster() : QWidget(nullptr, Qt::Window) {
        setObjectName("Hilfefenster");
        auto* spalte = new QVBoxLayout(this);
        auto* knoepfe = new QHBoxLayout();
        m_zurueck = new QPushButton(Text(StandardText::HelpBack), this);
        m_vor = new QPushButton(Text(StandardText::HelpForward), this);
        m_inhalt = new QPushButton(Text(StandardText::HelpContents), this);
        knoepfe->addWidget(m_inhalt);
        knoepfe->addWidget(m_zurueck);
        knoepfe->addWidget(m_vor);
        knoepfe->addStretch(1);
        spalte->addLayout(knoepfe);
        m_seite = new QTextBrowser(this);
        m_seite->setOpenExternalLinks(false);
        spalte->addWidget(m_seite, 1);
        // The browser reports availability only when its history changes, so the buttons have to
        // start disabled.
        m_zurueck->setEnabled(false);
        m_vor->setEnabled(false);
        connect(m_zurueck, &QPushButton::clicked, m_seite, &QTextBrowser::backward);
        connect(m_vor, &QPushButton::clicked, m_seite, &QTextBrowser::forward);
        connect(m_inhalt, &QPushButton::clicked, m_seite, &QTextBrowser::home);
        connect(m_seite, &QTextBrowser::backwardAvailable, m_zurueck, &QPushButton::setEnabled);
        connect(m_seite, &QTextBrowser::forwardAvailable, m_vor, &QPushButton::setEnabled);
        connect(m_seite, &QTextBrowser::sourceChanged, this, [this] { Titel(); });
        setWindowTitle(Text(StandardText::HelpCaption));
        resize(kBreite, kHoehe);
        // The fixed size is cut to the usable screen area: with 1280 x 600 free the window becomes
        // 760 x 600. Without a primary screen the size set above stays.
        if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
            const QRect frei = schirm->availableGeometry();
            resize(std::min(kBreite, frei.width()), std::min(kHoehe, frei.height()));
        }
    }

    // The contents page becomes the browser's home, which its button shows.
    void Zeige(const QUrl& inhalt, const QUrl& seite) {
        // In a new window the contents page is loaded first even when a topic was asked for. It
        // becomes the first history entry, so Back leads from the topic to the contents.
        if (m_inhaltsseite != inhalt) {
            m_inhaltsseite = inhalt;
            m_seite->clearHistory();
            m_seite->setSource(inhalt);
        }
        // When the contents themselves were asked for, they are already loaded here and are not
        // set a second time.
        if (m_seite->source() != seite) {
            m_seite->setSource(seite);
        }
        // No sourceChanged comes when the page stays the same, so the title is renewed here as
        // well.
        Titel();
    }

    void Titel() {
        const QString titel = m_seite->documentTitle();
        setWindowTitle(titel.isEmpty() ? Text(StandardText::HelpCaption) : titel);
    }

    QTextBrowser* m_seite = nullptr;
    QPushButton* m_zurueck = nullptr;
    QPushButton* m_vor = nullptr;
    QPushButton* m_inhalt = nullptr;
    QUrl m_inhaltsseite;
};

// Constructor and destructor are defined here because unique_ptr needs the complete Fenster to
// delete it, and the header only declares that class.
HelpWindow::HelpWindow() = default;

HelpWindow::~HelpWindow() = default;

bool HelpWindow::ShowContents(const std::string& helpFile) {
    // Open resets m_file even when it fails, but the window holds its own URLs and keeps showing
    // its page.
    if (!m_file.Open(helpFile)) {
        return false;
    }
    return Zeige(helpFile, m_file.GetContents());
}

bool HelpWindow::ShowTopic(const std::string& helpFile, DWORD_PTR helpId) {
    if (!m_file.Open(helpFile)) {
        return false;
    }
    return Zeige(helpFile, m_file.GetPage(helpId));
}

bool HelpWindow::Zeige(const std::string&, const std::string& reference) {
    // PageFile drops the anchor, so it is put back as the URL's fragment: "datei.html#neu" becomes
    // the URL of datei.html with the fragment "neu".
    auto adresse = [this](const std::string& ref) {
        QUrl url = QUrl::fromLocalFile(QString::fromStdString(m_file.PageFile(ref)));
        if (const size_t anker = ref.find('#'); anker != std::string::npos) {
            url.setFragment(QString::fromStdString(ref.substr(anker + 1)));
        }
        return url;
    };
    // Both names are checked before the window is made or changed, since an empty one would give a
    // URL without a page.
    if (m_file.PageFile(reference).empty() || m_file.PageFile(m_file.GetContents()).empty()) {
        return false;
    }
    if (!m_fenster) {
        m_fenster = std::make_unique<Fenster>();
    }
    m_fenster->Zeige(adresse(m_file.GetContents()), adresse(reference));
    m_fenster->show();
    // A window that is already visible would stay behind others with show() alone.
    m_fenster->raise();
    m_fenster->activateWindow();
    return true;
}

void HelpWindow::Close() {
    // The browser and its history go too; the next request builds a new window.
    m_fenster.reset();
}

bool HelpWindow::IsVisible() const {
    return m_fenster && m_fenster->isVisible();
}

std::string HelpWindow::GetTitle() const {
    return m_fenster ? gdi::ToAnsi(m_fenster->windowTitle()) : std::string();
}

std::string HelpWindow::GetPageFile() const {
    return m_fenster ? m_fenster->m_seite->source().toLocalFile().toStdString() : std::string();
}

std::string HelpWindow::GetAnchor() const {
    return m_fenster ? m_fenster->m_seite->source().fragment().toStdString() : std::string();
}

QWidget* HelpWindow::GetWidget() const {
    return m_fenster.get();
}

// Clicks the real button, so the call does nothing while the button is disabled, just as for the
// user.
void HelpWindow::Back() {
    if (m_fenster) {
        m_fenster->m_zurueck->click();
    }
}

void HelpWindow::Forward() {
    if (m_fenster) {
        m_fenster->m_vor->click();
    }
}

void HelpWindow::Home() {
    if (m_fenster) {
        m_fenster->m_inhalt->click();
    }
}

}  // namespace ui
