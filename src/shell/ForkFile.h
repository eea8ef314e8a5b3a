#pragma once

// The plan library browser "ファイル選択": the entries of a folder's library
// index twelve to a page, the drive and folder to list, and the choice of a
// plan. Opened modally by the main window; accepted when a plan was chosen,
// which the main window then opens.

#include <QDialog>
#include <array>
#include <functional>

class DriveList;
class FolderList;
class MDIKForm;
class QLabel;
class QLineEdit;

class ForkFile : public QDialog {
    Q_OBJECT

public:
    static constexpr int RowsPerPage = 12;

    // Loads the window: places it, lists DataPath(1) from the first page and
    // disables the main window's menus until it closes. `beep` sounds the beep.
    explicit ForkFile(MDIKForm& main, std::function<void()> beep);
    explicit ForkFile(MDIKForm& main);

    // Clears the rows and lists the folder shown in Text1 from PageTop on.
    void IdxRead();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        QLabel* number;     // Label20
        QLabel* planNo;     // Label2
        QLabel* storeys;    // Label3
        QLabel* structure;  // Label4
        QLabel* module;     // Label5
        QLabel* date;       // Label6
        QLabel* planStar;   // Label7
        QLabel* roofStar;   // Label8
        std::array<QLabel*, 7> dataCells() const { return {planNo, storeys, structure, module, date, planStar, roofStar}; }
    };

    void createControls();
    void load();
    // Lists DataPath(1) into the rows from PageTop on and shows the entry count.
    void IdxDisp();
    // DataPath(1) borrowed for the folder of Text1 around IdxDisp, with the hourglass.
    void listText1Folder();
    void nextPage();
    void previousPage();
    void choose();
    void markRow(int row);
    void colourRow(int row, bool marked);
    void driveChanged();
    void folderChanged(const QString& folder);
    std::string text1Folder() const;

    MDIKForm& main_;
    std::function<void()> beep_;
    QLabel* count_ = nullptr;  // Label18
    DriveList* drive_ = nullptr;
    QLineEdit* folder_ = nullptr;  // Text1
    FolderList* folders_ = nullptr;
    std::array<Row, RowsPerPage> rows_{};
};
