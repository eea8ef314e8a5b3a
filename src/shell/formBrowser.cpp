#include "shell/formBrowser.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <variant>

#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "shell/HandlerGuard.h"

namespace {

// Addresses compare as the same characters, case included.
constexpr Qt::MatchFlags MatchExact = Qt::MatchExactly | Qt::MatchCaseSensitive;

// Plain string comparison is enough because QUrl keeps schemes in lower case.
bool isWebAddress(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

}  // namespace

QString formBrowser::homePage() { return QStringLiteral("https://www.example.com/mrn3d"); }

QString formBrowser::searchPage() { return QStringLiteral("https://duckduckgo.com/"); }

// The window deletes itself on closing, so the returned pointer must not be used after that.
// StartingAddress has to be set before load(), which reads it.
formBrowser* formBrowser::open(QWidget* mainWindow, const QString& address) {
    auto* window = new formBrowser(mainWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->StartingAddress = address;
    window->load(mainWindow);
    window->show();
    return window;
}

formBrowser::formBrowser(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("formBrowser"));
    setWindowTitle(QStringLiteral("ＭＯＫＵＲＥＮ"));
    resize(ui::twips(8385), ui::twips(6345));

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("tbToolBar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    struct Button {
        const char* caption;
        const char* key;
        const char* tip;
        // The style has no fitting picture for home and print: those come from
        // the desktop's icon theme, and without one the button shows its caption alone.
        std::variant<QStyle::StandardPixmap, const char*> image;
    };
    const Button buttons[] = {
        {"閉じる", "削除", "閉じる", QStyle::SP_DialogCloseButton},
        {" 戻　る ", "戻る", "戻る", QStyle::SP_ArrowBack},
        {" 進　む ", "進む", "進む", QStyle::SP_ArrowForward},
        {" 中　止 ", "Stop", "中止", QStyle::SP_BrowserStop},
        {" 更　新 ", "Refresh", "更新", QStyle::SP_BrowserReload},
        {" ホーム ", "Home", "MOKURENのホームページ", "go-home"},
        {" 検　索 ", "Search", "検索", QStyle::SP_FileDialogContentsView},
        {" 印　刷 ", "印刷", "印刷", "document-print"},
    };
    const auto icon = [this](const Button& b) {
        if (const auto* themed = std::get_if<const char*>(&b.image)) return QIcon::fromTheme(QString::fromLatin1(*themed));
        return style()->standardIcon(std::get<QStyle::StandardPixmap>(b.image));
    };
    for (const Button& b : buttons) {
        QAction* action = toolbar->addAction(icon(b), QString::fromUtf8(b.caption));
        const QString key = QString::fromUtf8(b.key);
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(b.tip));
        connect(action, &QAction::triggered, this, [this, key] { runButton(key); });
    }

    auto* addressBar = new QWidget(this);
    addressBar->setObjectName(QStringLiteral("picAddress"));
    auto* label = new QLabel(QStringLiteral("ｱﾄﾞﾚｽ(&A):"), addressBar);
    label->setObjectName(QStringLiteral("lblAddress"));
    address_ = new QComboBox(addressBar);
    address_->setObjectName(QStringLiteral("cboAddress"));
    address_->setEditable(true);
    address_->setInsertPolicy(QComboBox::NoInsert);
    label->setBuddy(address_);
    auto* addressLayout = new QHBoxLayout(addressBar);
    addressLayout->setContentsMargins(ui::twips(45), 0, ui::twips(1300 - 840), 0);
    addressLayout->addWidget(label);
    addressLayout->addWidget(address_, 1);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("brwWebBrowser"));
    // Links are followed here, so that web links leave for the user's browser.
    browser_->setOpenLinks(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, ui::twips(15), ui::twips(30));
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(addressBar);
    layout->addWidget(browser_, 1);

    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        ignoreFailures([&] { navigate(browser_->source().resolved(link).toString()); });
    });
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& shown) { ignoreFailures([&] { navigationCompleted(shown); }); });
    // A choice from the list, or Enter on an address of the list, opens it;
    // Enter on any other text reaches the line edit alone. The keys come to
    // the box, which hands them on to its line edit past any event filter.
    connect(address_, &QComboBox::textActivated, this,
            [this](const QString& address) { ignoreFailures([&] { navigate(address); }); });
    connect(address_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const QString text = address_->currentText();
        if (address_->findText(text, MatchExact) < 0) ignoreFailures([&] { navigate(text); });
    });
}

// Centring has its own guard, so a failure there still lets the address open. With a main window
// at x = 100, 1000 wide, and this window 600 wide, the left edge becomes 100 + 400 / 2 = 300.
void formBrowser::load(QWidget* mainWindow) {
    ignoreFailures([&] {
        if (!mainWindow) return;
        const QRect over = mainWindow->frameGeometry();
        move(over.x() + (over.width() - width()) / 2, over.y() + (over.height() - height()) / 2);
    });
    if (StartingAddress.isEmpty()) return;
    // The address is listed before it is opened, so a web address, which never reaches
    // navigationCompleted(), is in the list too.
    ignoreFailures([&] { addAddress(StartingAddress); });
    ignoreFailures([&] { navigate(StartingAddress); });
}

// Keys are compared exactly, and an unknown one does nothing.
void formBrowser::runButton(const QString& key) {
    ignoreFailures([&] {
        if (key == "削除") {
            close();
        } else if (key == "印刷") {
            print();
        } else if (key == "戻る") {
            browser_->backward();
        } else if (key == "進む") {
            browser_->forward();
        } else if (key == "Refresh") {
            browser_->reload();
        } else if (key == "Search") {
            navigate(searchPage());
        } else if (key == "Home") {
            // The home address also replaces StartingAddress, and it is listed first and then
            // opened, as in load().
            StartingAddress = homePage() + '/';
            addAddress(StartingAddress);
            navigate(StartingAddress);
        }
        // "Stop": pages are read at once, so there is never a load to stop.
    });
}

void formBrowser::navigate(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) {
        browser_->setSource(url);
        return;
    }
    if (!isWebAddress(url))
        tell(QStringLiteral("次のアドレスを開けませんでした。\n%1").arg(address));
    else if (!QDesktopServices::openUrl(url))
        tell(QStringLiteral("Webブラウザを起動できませんでした。"));
    showShownAddress();
}

void formBrowser::tell(const QString& text) {
    ui::MessageBoxContent content;
    content.text = text;
    content.icon = ui::Icon::Exclamation;
    content.title = windowTitle();
    ui::messageBox(content, this);
}

void formBrowser::showShownAddress() {
    const QString shown = browser_->source().toString();
    if (shown.isEmpty()) return;
    const int found = address_->findText(shown, MatchExact);
    if (found >= 0) address_->setCurrentIndex(found);
    address_->setEditText(shown);
}

// With the list A, B, C and page C shown, C is removed and put in front, giving C, A, B.
void formBrowser::navigationCompleted(const QUrl& shown) {
    const QString current = shown.toString();
    const int found = address_->findText(current, MatchExact);
    // Removed before the insertion, because inserting at the top would shift the index just found.
    if (found >= 0) address_->removeItem(found);
    address_->insertItem(0, current);
    // Selecting by code does not emit textActivated, which only the user's choice does, so this
    // cannot start another navigation.
    address_->setCurrentIndex(0);
}

// The entry goes to the end for now; if it is a local page, navigationCompleted() moves it to the
// top once it is shown.
void formBrowser::addAddress(const QString& address) {
    address_->setEditText(address);
    address_->addItem(address);
    // The appended entry becomes the selection: an editable combo box whose
    // text matches another entry than its selection would report that entry
    // as chosen when the focus leaves it (a message box taking the focus
    // would navigate a second time).
    address_->setCurrentIndex(address_->count() - 1);
}

// Cancelling the dialog prints nothing. The printer object carries the dialog's choices and lasts
// for this one job.
void formBrowser::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // The page goes to the printer chosen here; the system's default printer stays as it is.
    if (dialog.exec() != QDialog::Accepted) return;
    browser_->print(&printer);
}
