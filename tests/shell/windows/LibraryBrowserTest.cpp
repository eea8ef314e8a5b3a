// The plan library browser against library indexes written for each case.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <vector>

#include "ModalScript.h"
#include "PlanWriter.h"
#include "ProgramFixture.h"
#include "shell/ForkFile.h"
#include "shell/Shared.h"

namespace {

using Slots = std::vector<std::optional<fixtures::LibraryEntry>>;

// Sets the plan number alone. The other fields keep the defaults of LibraryEntry, which the list
// test sees as one storey and a module of 1820mm.
fixtures::LibraryEntry entry(const std::string& planNo) {
    fixtures::LibraryEntry e;
    e.planNo = planNo;
    return e;
}

// `n` entries "P00001".. with no free slot between them.
Slots entries(int n) {
    Slots list;
    // The number is filled with zeros to five digits: 13 gives "P00013". That is six characters,
    // so these plan numbers show no trailing blanks in the list, unlike "AB1   ".
    for (int i = 1; i <= n; ++i) list.push_back(entry(QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')).toStdString()));
    return list;
}

// The eight cells of one row.
struct RowTexts {
    // The fields follow the order in which `row()` reads the labels. A default RowTexts has eight
    // empty texts and serves as the picture of a blank row.
    QString number, planNo, storeys, structure, module, date, planStar, roofStar;
    bool operator==(const RowTexts&) const = default;
};

// Lets GoogleTest print a row readably when a comparison fails. It has to stay in the namespace of
// RowTexts to be found there.
std::ostream& operator<<(std::ostream& os, const RowTexts& r) {
    return os << '[' << r.number.toStdString() << '|' << r.planNo.toStdString() << '|' << r.storeys.toStdString() << '|'
              << r.structure.toStdString() << '|' << r.module.toStdString() << '|' << r.date.toStdString() << '|'
              << r.planStar.toStdString() << '|' << r.roofStar.toStdString() << ']';
}

}  // namespace

// Runs the browser on a started main window, against an index the test writes first. `open()`
// shows it directly, while the last two tests go through the menu, where the browser is modal and
// a ModalScript has to work it.
class LibraryBrowserTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The callback looks for a browser still on screen at the moment it runs. Once seen, the
        // flag stays true, so a later call cannot hide it.
        start({}, [this](MDIKForm& main) {
            for (const ForkFile* b : main.findChildren<ForkFile*>()) browserVisibleAtOpening_ |= b->isVisible();
        });
    }
    void TearDown() override {
        // The browser was built on the main window, so it goes before the base fixture takes its
        // own things down.
        browser_.reset();
        ProgramFixture::TearDown();
    }

    // The position in `index` is the slot, and an empty optional is a free slot. Tests call this
    // before `open()`, since the browser reads the index as it opens.
    void writeIndex(const Slots& index) { fixtures::writeLibraryIndex(dataDir().toStdString(), index); }

    ForkFile& open() {
        // Replaces an earlier browser, so references from a previous `open()` are no longer valid.
        // Beeps are counted instead of sounded, and the count runs on over several openings in one
        // test.
        browser_ = std::make_unique<ForkFile>(*window_, [this] { ++beeps_; });
        // Shown with `show()`, not run modally, so the call returns and the test can click on.
        browser_->show();
        return *browser_;
    }

    // Labels are named by column and row, with rows from 0: row 3 of the plan numbers is
    // "Label2_3".
    QLabel* cell(const char* column, int row) const {
        return browser_->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(row));
    }
    RowTexts row(int r) const {
        return {cell("Label20", r)->text(), cell("Label2", r)->text(), cell("Label3", r)->text(),
                cell("Label4", r)->text(),  cell("Label5", r)->text(), cell("Label6", r)->text(),
                cell("Label7", r)->text(),  cell("Label8", r)->text()};
    }
    // The count as text, because empty and "0" mean different things: no index could be listed, or
    // an index without entries.
    QString count() const { return browser_->findChild<QLabel*>(QStringLiteral("Label18"))->text(); }
    void click(const char* button) {
        QTest::mouseClick(browser_->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // Clicks the plan number cell; the row is the place on the page shown, from 0 to 11, not the
    // entry's number in the index.
    void mark(int r) { QTest::mouseClick(cell("Label2", r), Qt::LeftButton); }
    QColor background(QWidget* w) const { return w->palette().color(QPalette::Window); }
    QLineEdit* text1() const { return browser_->findChild<QLineEdit*>(QStringLiteral("Text1")); }

    std::unique_ptr<ForkFile> browser_;
    int beeps_ = 0;
    bool browserVisibleAtOpening_ = false;
};

TEST_F(LibraryBrowserTest, AMissingIndexListsNothingAndAnEmptyOneCountsZero) {
    open();
    EXPECT_EQ(count(), QString());
    // With no index the date cell keeps its bare separators. Once an index has been read, even one
    // without entries, a blank row is empty in that cell too.
    EXPECT_EQ(row(0).date, QStringLiteral("/  /"));
    EXPECT_EQ(row(0).planNo, QString());

    browser_.reset();
    // The index exists but holds just two free slots, so it is read and counted as 0.
    writeIndex({std::nullopt, std::nullopt});
    open();
    EXPECT_EQ(count(), QStringLiteral("0"));
    EXPECT_EQ(row(0), RowTexts{});
}

TEST_F(LibraryBrowserTest, AFolderNamedLikeTheIndexIsNoIndex) {
    // A folder takes the very name of the index file, so a check for the name alone would take it
    // for an index.
    QDir(dataDir()).mkdir(QStringLiteral("MPLNDAT.IDX"));
    ModalScript script;
    open();
    // Gives a message box that appears with a delay the time to come up and be counted.
    QTest::qWait(30);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(count(), QString());
}

TEST_F(LibraryBrowserTest, ListsTheSlotsInUseInOrderWithEveryColumn) {
    // The four entries cover ordinary and out-of-range values. Seven storeys show as 0 while 5
    // still shows; structure kinds 0 and 9 fall back to the text of kind 1. Two-digit years up to
    // 49 belong to 20xx and those from 50 to 19xx: "491231" gives 2049 and "500101" gives 1950.
    auto a = entry("AB1");
    a.storeyCount = 2;
    a.structKind = 3;
    a.moduleLen = 1820;
    a.regDate = "120315";
    a.planStar = true;
    auto b = entry("CD2");
    b.storeyCount = 7;
    b.structKind = 0;
    b.moduleLen = 1910;
    b.regDate = "980401";
    b.roofStar = true;
    auto c = entry("EF3");
    c.structKind = 9;
    c.regDate = "491231";
    auto d = entry("GH4");
    d.structKind = 6;
    d.regDate = "500101";
    d.storeyCount = 5;
    // Record 1: slots 1, 2 and 6 in use; record 2: slot 3.
    writeIndex({a, b, std::nullopt, std::nullopt, std::nullopt, c, std::nullopt, std::nullopt, d});
    open();
    EXPECT_EQ(count(), QStringLiteral("4"));
    // The first column numbers the entries in use and skips free slots: EF3 lies in the sixth slot
    // but is number 3. Plan numbers are padded with blanks to six characters.
    EXPECT_EQ(row(0), (RowTexts{"1", "AB1   ", "2", "鉄骨", "1820mm", "2012/03/15", "★", ""}));
    EXPECT_EQ(row(1), (RowTexts{"2", "CD2   ", "0", "木造", "1910mm", "1998/04/01", "", "★"}));
    EXPECT_EQ(row(2), (RowTexts{"3", "EF3   ", "1", "木造", "1820mm", "2049/12/31", "", ""}));
    EXPECT_EQ(row(3), (RowTexts{"4", "GH4   ", "5", "組積", "1820mm", "1950/01/01", "", ""}));
    EXPECT_EQ(row(4), RowTexts{});
}

TEST_F(LibraryBrowserTest, ShowsEveryStructureKind) {
    Slots index;
    for (int kind = 1; kind <= 6; ++kind) {
        auto e = entry("K" + std::to_string(kind));
        e.structKind = static_cast<std::uint8_t>(kind);
        index.push_back(e);
    }
    writeIndex(index);
    open();
    // Kinds count from 1 and the array from 0, so row r shows kind r + 1.
    const char* texts[] = {"木造", "2×4", "鉄骨", "ＲＣ", "SRC", "組積"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(row(r).structure, QString::fromUtf8(texts[r]));
}

TEST_F(LibraryBrowserTest, EveryCellShowsItsLongestValueWhole) {
    // The widest values of each column, and every structure text.
    Slots index;
    for (int kind = 1; kind <= 6; ++kind) {
        // Odd kinds get six digits and a module of 1820, even ones three full-width letters and
        // 2008, so that both forms are measured in the cells.
        auto e = entry(kind % 2 ? "888888" : "ＷＷＷ");
        e.structKind = static_cast<std::uint8_t>(kind);
        e.storeyCount = 4;
        e.moduleLen = static_cast<fixtures::Int16>(kind % 2 ? 1820 : 2008);
        e.regDate = "081228";
        e.planStar = e.roofStar = true;
        index.push_back(e);
    }
    writeIndex(index);
    open();
    // Goes through every label of the browser, headings included, not just the cells. A label
    // narrower than the width its text needs would cut the text off.
    for (QLabel* label : browser_->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
        EXPECT_LE(label->minimumSizeHint().width(), label->width());
    }
}

TEST_F(LibraryBrowserTest, PagesTwelveAtATimeAndBeepsAtTheEnds) {
    // Twelve entries fill exactly one page, so there is nowhere to go: Command2 and Command3 each
    // beep and the page stays.
    writeIndex(entries(12));
    open();
    click("Command2");
    EXPECT_EQ(beeps_, 1);
    EXPECT_EQ(row(0).number, QStringLiteral("1"));
    click("Command3");
    EXPECT_EQ(beeps_, 2);

    browser_.reset();
    writeIndex(entries(13));
    open();
    click("Command2");
    // Still 2 from the first half of the test: turning to a page that exists makes no sound.
    EXPECT_EQ(beeps_, 2);
    // PageTop is the number of entries before the page, so the first row shows number 12 + 1 = 13.
    EXPECT_EQ(shared().PageTop, 12.0f);
    EXPECT_EQ(row(0).number, QStringLiteral("13"));
    EXPECT_EQ(row(0).planNo, QStringLiteral("P00013"));
    for (int r = 1; r < 12; ++r) EXPECT_EQ(row(r), RowTexts{}) << r;
    click("Command3");
    EXPECT_EQ(row(0).number, QStringLiteral("1"));
    EXPECT_EQ(row(11).number, QStringLiteral("12"));
    EXPECT_EQ(beeps_, 2);
}

TEST_F(LibraryBrowserTest, ThreePagesWithFreeSlotsBetweenEntries) {
    Slots index;
    for (int i = 1; i <= 30; ++i) {
        index.push_back(entry(QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0')).toStdString()));
        // A free slot follows every fourth entry, seven in all, which makes 37 slots for 30
        // entries. Pages must count entries: the third starts at Q25 after two full pages of
        // twelve and ends at Q30 in row 5.
        if (i % 4 == 0) index.push_back(std::nullopt);
    }
    writeIndex(index);
    open();
    EXPECT_EQ(count(), QStringLiteral("30"));
    click("Command2");
    click("Command2");
    EXPECT_EQ(row(0).planNo, QStringLiteral("Q25   "));
    EXPECT_EQ(row(5).planNo, QStringLiteral("Q30   "));
    EXPECT_EQ(row(6), RowTexts{});
    // There is no fourth page, so this press beeps and leaves the third in place.
    click("Command2");
    EXPECT_EQ(beeps_, 1);
    EXPECT_EQ(row(0).planNo, QStringLiteral("Q25   "));
}

TEST_F(LibraryBrowserTest, MarkingARowColoursItAndPagingKeepsItsPosition) {
    writeIndex(entries(20));
    open();
    // The first row is marked as soon as the browser opens: green for the plan number, cyan for
    // the other cells checked, a paler green for the number cell.
    EXPECT_EQ(background(cell("Label2", 0)), QColor(0, 255, 0));
    EXPECT_EQ(background(cell("Label6", 0)), QColor(0, 255, 255));
    EXPECT_EQ(background(cell("Label20", 0)), QColor(206, 255, 206));
    mark(3);
    EXPECT_EQ(shared().ElmNo, 3);
    // Only one row is marked at a time, so marking row 3 turns the cells of row 0 white again.
    EXPECT_EQ(background(cell("Label2", 0)), QColor(255, 255, 255));
    EXPECT_EQ(background(cell("Label8", 0)), QColor(255, 255, 255));
    EXPECT_EQ(background(cell("Label2", 3)), QColor(0, 255, 0));
    EXPECT_EQ(background(cell("Label3", 3)), QColor(0, 255, 255));
    click("Command2");
    // The mark belongs to a place on the page, not to an entry. Row 3 of the second page is entry
    // 12 + 3 + 1 = 16.
    EXPECT_EQ(shared().ElmNo, 3);
    EXPECT_EQ(row(3).planNo, QStringLiteral("P00016"));
}

TEST_F(LibraryBrowserTest, ChoosingAFilledRowStoresThePlanAndCloses) {
    auto a = entry("AB1");
    auto b = entry("CD2");
    b.moduleLen = 1910;
    auto c = entry("EF3");
    c.moduleLen = 0;  // impossible: taken as the loader takes it
    writeIndex({a, b, c});
    struct Case {
        int row;
        const char* planNo;
        int module;
    };
    for (const Case& k : {Case{1, "CD2   ", 1910}, Case{2, "EF3   ", 1820}}) {
        // Both rounds start from the same mark, whatever the test left there before.
        shared().ElmNo = 0;
        open();
        mark(k.row);
        click("Command1");
        const Shared& s = shared();
        EXPECT_EQ(browser_->result(), QDialog::Accepted);
        EXPECT_FALSE(browser_->isVisible());
        // The plan number is stored with its padding blanks, just as listed, so code that compares
        // it must expect six characters.
        EXPECT_EQ(s.PlanNo, k.planNo);
        EXPECT_EQ(s.ModuleLen, k.module);
        EXPECT_EQ(s.DataPath(1), dataDir().toStdString());
        // Choosing sets the mark back to 0 and the storey, Kai, to 1, so nothing of the row picked
        // here carries over.
        EXPECT_EQ(s.ElmNo, 0);
        EXPECT_EQ(s.Kai, 1);
        EXPECT_EQ(labelText("Label2_0"), QString::fromUtf8(k.planNo));
    }
}

TEST_F(LibraryBrowserTest, ReturnPressesTheFocusedButtonAndNothingFromTheFolderBox) {
    writeIndex(entries(2));
    open();
    mark(1);
    browser_->activateWindow();
    text1()->setFocus();
    // Return typed in the folder box must not reach a button of the dialog; otherwise the marked
    // plan would be chosen while the user is still typing a path.
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_TRUE(browser_->isVisible());
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        open();
        mark(1);
        auto* button = browser_->findChild<QPushButton*>(QString::fromLatin1(key == Qt::Key_Return ? "Command1" : "Command5"));
        button->setFocus();
        // The Enter key of the number pad is a key of its own in Qt and comes with KeypadModifier,
        // so both keys are tried: Return on the choosing button, Enter on the cancelling one.
        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_FALSE(browser_->isVisible());
        EXPECT_EQ(browser_->result(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected);
    }
    // Set by the first round. The second round was cancelled and must leave it alone.
    EXPECT_EQ(shared().PlanNo, "P00002");
}

TEST_F(LibraryBrowserTest, ChoosingAnEmptyRowWarnsAndStays) {
    writeIndex(entries(2));
    open();
    // Two entries fill rows 0 and 1, so row 5 is blank; it can be marked all the same, and the
    // refusal comes only with the choice.
    mark(5);
    ModalScript script;
    ModalScript::Seen seen;
    script.answer(QMessageBox::Ok, &seen);
    click("Command1");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(beeps_, 1);
    EXPECT_EQ(seen.text, QStringLiteral("保存されている位置を選んで下さい。"));
    EXPECT_EQ(seen.title, QStringLiteral("ファイル選択"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(browser_->isVisible());
    EXPECT_TRUE(shared().PlanNo.empty());
}

TEST_F(LibraryBrowserTest, TheTypedFolderIsListedExactlyAsTyped) {
    writeIndex(entries(3));
    open();
    EXPECT_EQ(count(), QStringLiteral("3"));
    QString withoutSeparator = dataDir();
    // `dataDir()` ends in a separator. Without it nothing is listed, since the browser adds none;
    // changing the text is enough to list again, with no Return needed.
    withoutSeparator.chop(1);
    text1()->setText(withoutSeparator);
    EXPECT_EQ(count(), QString());
    text1()->setText(dataDir());
    EXPECT_EQ(count(), QStringLiteral("3"));
    EXPECT_EQ(shared().DataPath(1), (appDir() + "/DATA/").toStdString());  // only borrowed
}

TEST_F(LibraryBrowserTest, AnotherFolderIsListedFromTheSamePage) {
    writeIndex(entries(20));
    const QString other = folder_.filePath(QStringLiteral("other/"));
    QDir().mkpath(other);
    fixtures::writeLibraryIndex(other.toStdString(), entries(14));
    open();
    click("Command2");
    text1()->setText(other);
    // The browser stays on its second page when the folder changes. With 14 entries in the other
    // folder that page holds numbers 13 and 14, and the third row is blank.
    EXPECT_EQ(row(0).number, QStringLiteral("13"));
    EXPECT_EQ(row(1).number, QStringLiteral("14"));
    EXPECT_EQ(row(2).number, QString());
}

TEST_F(LibraryBrowserTest, AMissingDataFolderIsReportedAndNotListed) {
    // `DataPath(1)` returns a reference, so this assignment changes the shared path the browser
    // starts from. It has to come before `open()`.
    shared().DataPath(1) = folder_.filePath(QStringLiteral("gone/")).toStdString();
    ModalScript script;
    ModalScript::Seen seen;
    script.answer(QMessageBox::Ok, &seen);
    open();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.title, QStringLiteral("エラー確認"));
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("指定されたパスが存在しないか、不正です。")));
}

TEST_F(LibraryBrowserTest, AnIndexBeyondTheEntryCountIsReportedAndListsNothing) {
    fixtures::LibraryEntry e = entry("X");
    // One entry repeated 32768 times, one more than the 32767 a signed 16-bit integer can hold.
    writeIndex(Slots(32768, e));
    // Setting the folder text lists once, the opening's last step again: each reports.
    ModalScript script;
    ModalScript::Seen first, second;
    script.answer(QMessageBox::Ok, &first).answer(QMessageBox::Ok, &second);
    open();
    EXPECT_TRUE(script.done());
    for (const ModalScript::Seen& seen : {first, second})
        EXPECT_TRUE(seen.text.startsWith(QStringLiteral("データに間違いがあります。")));
    // The count stays empty instead of showing 0 or a part of the entries, just as when there is
    // no index.
    EXPECT_EQ(count(), QString());
    EXPECT_EQ(row(0).planNo, QString());
}

TEST_F(LibraryBrowserTest, FromTheMenuTheChosenPlanOpensAfterTheBrowserClosed) {
    writeIndex(entries(2));
    ModalScript script;
    bool libraryMenusOff = false;
    // Runs while the menu action is still waiting for the modal browser, the only time at which
    // the disabled menus can be seen. The results are kept in a flag and checked after the browser
    // has closed.
    script.then([&](QWidget* w) {
        auto* b = qobject_cast<ForkFile*>(w);
        ASSERT_TRUE(b);
        libraryMenusOff = !window_->findChild<QMenu*>(QStringLiteral("Fmenu"))->menuAction()->isEnabled() &&
                          !window_->findChild<QMenu*>(QStringLiteral("Smenu"))->menuAction()->isEnabled();
        // Row 1 is the second entry, hence P00002 below.
        QTest::mouseClick(b->findChild<QLabel*>(QStringLiteral("Label2_1")), Qt::LeftButton);
        QTest::mouseClick(b->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    action("Fmenu1")->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(libraryMenusOff);
    EXPECT_EQ(opened_, 1);
    // Filled in by the callback given to `start` in SetUp: the browser must be gone from the
    // screen before the plan opens.
    EXPECT_FALSE(browserVisibleAtOpening_);
    EXPECT_EQ(shared().PlanNo, "P00002");
    EXPECT_TRUE(window_->findChild<QMenu*>(QStringLiteral("Fmenu"))->menuAction()->isEnabled());
    EXPECT_TRUE(action("Fmenu13")->isEnabled());
}

TEST_F(LibraryBrowserTest, CancellingEnablesCreateViewOnlyForAChosenPlan) {
    // Opens the browser from the menu and leaves it through Command5. Each call has its own
    // script, so each checks that a browser really appeared.
    const auto cancel = [this] {
        ModalScript script;
        script.then([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton); });
        action("Fmenu1")->trigger();
        EXPECT_TRUE(script.done());
    };
    cancel();
    EXPECT_FALSE(action("Fmenu3")->isEnabled());
    // The plan is set directly, as if chosen earlier. Cancelling must then enable the action for
    // it, yet open nothing by itself, which the last check confirms for both calls.
    shared().PlanNo = "P00001";
    cancel();
    EXPECT_TRUE(action("Fmenu3")->isEnabled());
    EXPECT_EQ(opened_, 0);
}
