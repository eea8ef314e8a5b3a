// The help browser: local pages, the address list, web and other addresses,
// the toolbar.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "ModalScript.h"
#include "QtPrinters.h"
#include "shell/formBrowser.h"

// Receives the addresses handed to the user's own browser.
class ExternalBrowser : public QObject {
    Q_OBJECT
public:
    // QDesktopServices keeps one handler per scheme for the whole process and calls the slot by
    // the name given here. Only http and https are caught, so an ftp address would never show up
    // in `opened`.
    ExternalBrowser() {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    // The registrations outlive a test unless taken back. Unsetting a scheme that is already unset
    // does nothing, so a test may drop both handlers itself beforehand.
    ~ExternalBrowser() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    // Addresses in the order they were handed over. The tests compare the whole list, so one
    // hand-over too many fails as surely as a missing one.
    QStringList opened;
public slots:
    // Has to stay a slot: QDesktopServices finds it by name through the meta-object, not by a
    // function pointer.
    void open(const QUrl& url) { opened << url.toString(); }
};

// Each test gets two small local pages, a catcher for outgoing web addresses and a record of the
// windows it opened. The helpers reach into a window by the object names of its widgets, so
// renaming cboAddress or brwWebBrowser there breaks them.
class HelpBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // Both pages carry the same three links, one for each way an address can go: a relative
        // local page, a web address and a scheme that is refused.
        for (const char* name : {"a", "b"}) {
            // The file object lives for one round of the loop; its destructor closes the file, so
            // the page is complete on disk before a window loads it.
            QFile page(folder_.filePath(QStringLiteral("%1.html").arg(QLatin1String(name))));
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
            page.write(QStringLiteral("<p>%1 <a href=\"b.html\">b</a> <a href=\"https://example.org/x\">web</a> "
                                      "<a href=\"ftp://example.org/\">ftp</a></p>")
                           .arg(QLatin1String(name))
                           .toUtf8());
        }
    }
    void TearDown() override {
        // A window that was already freed, as in the close button test, has left a null QPointer
        // here, and deleting null does nothing.
        for (const QPointer<formBrowser>& w : windows_) delete w.data();
    }

    QString page(const char* name) const {
        // Gives the address in the same written form as `source().toString()`, so that addresses
        // can be compared as plain strings.
        return QUrl::fromLocalFile(folder_.filePath(QString::fromLatin1(name) + ".html")).toString();
    }
    formBrowser* open(const QString& address) {
        formBrowser* w = formBrowser::open(nullptr, address);
        // Remembered for TearDown, which deletes it; tests use the returned pointer without owning
        // it.
        windows_.emplace_back(w);
        return w;
    }
    // The entries of the address box from top to bottom, so index 0 is what the tests call the
    // newest.
    static QStringList list(formBrowser* w) {
        const auto* box = w->findChild<QComboBox*>(QStringLiteral("cboAddress"));
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    static QTextBrowser* view(formBrowser* w) { return w->findChild<QTextBrowser*>(QStringLiteral("brwWebBrowser")); }
    // Types into the address box and presses Return, which the box receives.
    static void type(formBrowser* w, const QString& address) {
        auto* box = w->findChild<QComboBox*>(QStringLiteral("cboAddress"));
        box->lineEdit()->setText(address);
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTemporaryDir folder_;
    ExternalBrowser external_;
    std::vector<QPointer<formBrowser>> windows_;
};

// Opening the same page twice must give two windows, each with a list of one entry, not one shared
// list that grows.
TEST_F(HelpBrowserTest, EachWindowStartsWithItsOwnPage) {
    formBrowser* first = open(page("a"));
    formBrowser* second = open(page("a"));
    EXPECT_EQ(list(first), QStringList{page("a")});
    EXPECT_EQ(list(second), QStringList{page("a")});
    EXPECT_EQ(view(first)->source().toString(), page("a"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("ＭＯＫＵＲＥＮ"));
}

// The pages are visited as a, b, a, so going back shows b and going forward shows a. Each move
// puts the page shown on top: the list goes from [a, b] to [b, a] and back, never reaching three
// entries. Refreshing leaves the order alone.
TEST_F(HelpBrowserTest, TheListHoldsEachAddressOnceNewestFirst) {
    formBrowser* w = open(page("a"));
    type(w, page("b"));
    EXPECT_EQ(list(w), (QStringList{page("b"), page("a")}));
    type(w, page("a"));
    EXPECT_EQ(list(w), (QStringList{page("a"), page("b")}));
    w->runButton(QStringLiteral("戻る"));
    EXPECT_EQ(view(w)->source().toString(), page("b"));
    EXPECT_EQ(list(w), (QStringList{page("b"), page("a")}));
    w->runButton(QStringLiteral("進む"));
    EXPECT_EQ(view(w)->source().toString(), page("a"));
    w->runButton(QStringLiteral("Refresh"));
    EXPECT_EQ(list(w), (QStringList{page("a"), page("b")}));
}

TEST_F(HelpBrowserTest, ChoosingFromTheListOpensTheAddress) {
    formBrowser* w = open(page("a"));
    type(w, page("b"));
    auto* box = w->findChild<QComboBox*>(QStringLiteral("cboAddress"));
    // QComboBox sends textActivated only for a choice made by the user, so the test emits it
    // itself. The list is [b, a] at this point, which makes item 1 the older page a.
    emit box->textActivated(box->itemText(1));
    EXPECT_EQ(view(w)->source().toString(), page("a"));
    EXPECT_EQ(list(w), (QStringList{page("a"), page("b")}));
}

TEST_F(HelpBrowserTest, WebAddressesGoToTheUsersBrowserAndOthersAreRefused) {
    formBrowser* w = open(page("a"));
    ModalScript script;
    ModalScript::Seen typed, clicked;
    // Queued beforehand because a message box blocks the call that raises it. Two answers serve
    // four addresses: the first goes to the typed javascript address, the second to the clicked
    // ftp link, and the https ones must raise no box.
    script.answer(QMessageBox::Ok, &typed).answer(QMessageBox::Ok, &clicked);
    type(w, QStringLiteral("https://example.org/typed"));
    type(w, QStringLiteral("javascript:alert(1)"));
    // Emitting the view's signal stands for a click on a link, without having to find the link's
    // place on the page.
    view(w)->anchorClicked(QUrl(QStringLiteral("https://example.org/x")));
    view(w)->anchorClicked(QUrl(QStringLiteral("ftp://example.org/")));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(typed.text, QStringLiteral("次のアドレスを開けませんでした。\njavascript:alert(1)"));
    EXPECT_EQ(clicked.text, QStringLiteral("次のアドレスを開けませんでした。\nftp://example.org/"));
    EXPECT_EQ(external_.opened, (QStringList{"https://example.org/typed", "https://example.org/x"}));
    EXPECT_EQ(view(w)->source().toString(), page("a"));
    // A relative link stays a local page.
    view(w)->anchorClicked(QUrl(QStringLiteral("b.html")));
    // The link "b.html" has no scheme of its own; it is resolved against the page shown, a.html,
    // and so names b.html in the same folder.
    EXPECT_EQ(view(w)->source().toString(), page("b"));
}

TEST_F(HelpBrowserTest, AnAddressThatCannotBeOpenedSaysSoAndTheBoxNamesTheShownPageAgain) {
    formBrowser* w = open(page("a"));
    const QString missing = page("missing");
    // One address names a file that does not exist, the other a folder that does exist but is no
    // page. Both must end the same way.
    for (const QString& address : {missing, QUrl::fromLocalFile(folder_.path()).toString()}) {
        SCOPED_TRACE(address.toStdString());
        // A new script for each address, so that `done()` speaks for this round's message alone.
        ModalScript script;
        ModalScript::Seen seen;
        script.answer(QMessageBox::Ok, &seen);
        type(w, address);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(seen.text, QStringLiteral("次のアドレスを開けませんでした。\n") + address);
        EXPECT_EQ(seen.title, QStringLiteral("ＭＯＫＵＲＥＮ"));
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(view(w)->source().toString(), page("a"));
        EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cboAddress"))->currentText(), page("a"));
    }
    // Checked after both rounds: a typed address that failed leaves no entry behind.
    EXPECT_EQ(list(w), QStringList{page("a")});
}

TEST_F(HelpBrowserTest, HomeAppendsTheHomePageAndSearchOpensTheSearchPage) {
    formBrowser* w = open(page("a"));
    w->runButton(QStringLiteral("Home"));
    w->runButton(QStringLiteral("Search"));
    // The window adds a slash to the home address, while the search address is handed over
    // unchanged. Home goes to the end of the list, unlike a typed address, which goes on top; the
    // search page is not listed at all.
    const QString home = formBrowser::homePage() + '/';
    EXPECT_EQ(w->StartingAddress, home);
    EXPECT_EQ(list(w), (QStringList{page("a"), home}));
    EXPECT_EQ(external_.opened, (QStringList{home, formBrowser::searchPage()}));
    EXPECT_EQ(view(w)->source().toString(), page("a"));
}

TEST_F(HelpBrowserTest, WithoutAWebBrowserTheHomePageSaysNoneCouldBeStarted) {
    // Takes away the fixture's own handlers, so nothing in the test receives web addresses any
    // more and opening one is expected to fail.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    {
        ModalScript script;
        ModalScript::Seen opening, button;
        // Two messages are due: one from opening the window on the home page, one from pressing
        // Home in it.
        script.answer(QMessageBox::Ok, &opening).answer(QMessageBox::Ok, &button);
        formBrowser* w = open(formBrowser::homePage());
        w->runButton(QStringLiteral("Home"));
        EXPECT_TRUE(script.done());
        for (const ModalScript::Seen& seen : {opening, button}) {
            EXPECT_EQ(seen.text, QStringLiteral("Webブラウザを起動できませんでした。"));
            EXPECT_EQ(seen.title, QStringLiteral("ＭＯＫＵＲＥＮ"));
            EXPECT_EQ(seen.icon, QMessageBox::Warning);
        }
    }
    // Over a page shown, the box names that page again; the list keeps the home page.
    formBrowser* shown = open(page("a"));
    {
        ModalScript script;
        script.answer(QMessageBox::Ok);
        shown->runButton(QStringLiteral("Home"));
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(view(shown)->source().toString(), page("a"));
    EXPECT_EQ(shown->findChild<QComboBox*>(QStringLiteral("cboAddress"))->currentText(), page("a"));
    EXPECT_EQ(list(shown), (QStringList{page("a"), formBrowser::homePage() + '/'}));
    // A local page needs no browser of its own.
    ModalScript none;
    open(page("b"));
    // The script was given no answers, so any message box raised while opening the local page
    // would be counted as unexpected.
    EXPECT_EQ(none.unexpected(), 0);
}

TEST_F(HelpBrowserTest, ToolbarButtonsCarryTheirCaptions) {
    formBrowser* w = open(page("a"));
    // The keys are the object names of the actions and also what `runButton` takes; the captions
    // are what the user reads. The two arrays pair up by index, so a new button needs an entry in
    // both and a higher loop limit.
    const char* keys[] = {"削除", "戻る", "進む", "Stop", "Refresh", "Home", "Search", "印刷"};
    const char* captions[] = {"閉じる", " 戻　る ", " 進　む ", " 中　止 ", " 更　新 ", " ホーム ", " 検　索 ", " 印　刷 "};
    for (int i = 0; i < 8; ++i) {
        const auto* a = w->findChild<QAction*>(QString::fromUtf8(keys[i]));
        ASSERT_TRUE(a) << keys[i];
        EXPECT_EQ(a->text(), QString::fromUtf8(captions[i]));
    }
    EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("Home"))->toolTip(), QStringLiteral("MOKURENのホームページ"));
    // Home and print show no folder and no floppy disk: a fitting picture or none.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(32).toImage(); };
    // Pictures are compared by their pixels at size 32. An action without an icon gives a null
    // image, which differs from a real picture and so passes.
    const std::pair<const char*, QStyle::StandardPixmap> unfitting[] = {
        {"Home", QStyle::SP_DirHomeIcon}, {"Home", QStyle::SP_DirIcon}, {"印刷", QStyle::SP_DialogSaveButton}};
    for (const auto& [key, image] : unfitting)
        EXPECT_NE(picture(w->findChild<QAction*>(QString::fromUtf8(key))->icon()), picture(w->style()->standardIcon(image)))
            << key;
}

TEST_F(HelpBrowserTest, TheHelpPageShowsItsHeadingAndItsLinksOnLinesOfTheirOwn) {
    // Loads the program's own help page from the application folder set by the build, not one of
    // the fixture's pages.
    formBrowser* w = open(QUrl::fromLocalFile(QStringLiteral(MRN3D_APP_DIR "/help/index.html")).toString());
    const QTextDocument* page = view(w)->document();
    const QTextBlock heading = page->begin();
    EXPECT_EQ(heading.text().trimmed(), QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ－ＣＧ 操作・機能説明"));
    // All links share the one block after the heading. Checking its first and last words catches
    // both a heading run together with the links and links split over several blocks.
    const QString links = heading.next().text().trimmed();
    EXPECT_TRUE(links.startsWith(QStringLiteral("概要"))) << links.toStdString();
    EXPECT_TRUE(links.endsWith(QStringLiteral("サンプル図面"))) << links.toStdString();
    // Printing lays out the same blocks, so what holds here holds on paper.
}

TEST_F(HelpBrowserTest, CloseButtonClosesAndFreesTheWindow) {
    QPointer<formBrowser> w = open(page("a"));
    w->findChild<QAction*>(QStringLiteral("削除"))->trigger();
    // The window is freed by a deferred delete, which waits for an event loop. None runs here, so
    // that kind of event is sent out explicitly; without this the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(HelpBrowserTest, CancellingThePrinterChoicePrintsNothing) {
    formBrowser* w = open(page("a"));
    ModalScript script;
    bool printDialog = false;
    // Runs while `runButton` is still waiting for the dialog. It notes what kind of dialog came up
    // and closes it, which counts as cancelling.
    script.then([&](QWidget* dialog) {
        printDialog = qobject_cast<QPrintDialog*>(dialog) != nullptr;
        dialog->close();
    });
    w->runButton(QStringLiteral("印刷"));
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(printDialog);
    // No second dialog may follow the cancelled one, such as a message about a failed print.
    EXPECT_EQ(script.unexpected(), 0);
}

TEST_F(HelpBrowserTest, PrintingGoesToThePrinterChosen) {
    formBrowser* w = open(page("a"));
    const QString pdf = folder_.filePath(QStringLiteral("out.pdf"));
    ModalScript script;
    script.then([&](QWidget* dialog) {
        auto* choice = qobject_cast<QPrintDialog*>(dialog);
        // ASSERT_TRUE leaves only this lambda, not the test; it keeps a wrong dialog from being
        // used through a null pointer.
        ASSERT_TRUE(choice);
        // Chosen: a file printer, once the dialog has applied its own settings.
        QObject::connect(choice, qOverload<QPrinter*>(&QPrintDialog::accepted),
                         [&](QPrinter* printer) { printer->setOutputFileName(pdf); });
        // Sends `accepted` with the printer, and the connection above redirects it to the file
        // before the page is printed. The .pdf ending makes QPrinter write PDF.
        choice->accept();
    });
    w->runButton(QStringLiteral("印刷"));
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(QFile::exists(pdf));
}

#include "HelpBrowserTest.moc"
