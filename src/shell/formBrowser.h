#pragma once

// The help browser: shows the program's local help pages, keeps the visited
// addresses in its address box (newest first) and offers close, back,
// forward, stop, refresh, home, search and print. Web addresses go to the
// user's own browser; any other kind of address, and a missing page, is
// refused with a message. Its handlers skip whatever fails.

#include <QString>
#include <QWidget>

class QComboBox;
class QTextBrowser;
class QUrl;

class formBrowser : public QWidget {
    Q_OBJECT

public:
    // The program's home page; the toolbar's home button adds a trailing "/".
    static QString homePage();
    // The search page the search button opens.
    static QString searchPage();

    // A new window over `mainWindow` that opens `address` and deletes itself
    // when it is closed.
    static formBrowser* open(QWidget* mainWindow, const QString& address);

    explicit formBrowser(QWidget* mainWindow);

    QString StartingAddress;

    // Runs the toolbar button with `key` ("削除", "戻る", "進む", "Stop",
    // "Refresh", "Home", "Search", "印刷").
    void runButton(const QString& key);

private:
    // Opens the address: a local page here, a web page in the user's browser.
    // Says so when neither can be done.
    void navigate(const QString& address);
    void tell(const QString& text);
    // The address box names the page shown here again, after an address
    // that did not open here.
    void showShownAddress();
    // After a page was shown: its address moves to the top of the list.
    void navigationCompleted(const QUrl& shown);
    // Puts `address` into the address box and at the end of its list.
    void addAddress(const QString& address);
    void print();
    void load(QWidget* mainWindow);

    QComboBox* address_ = nullptr;    // cboAddress
    QTextBrowser* browser_ = nullptr; // brwWebBrowser
};
