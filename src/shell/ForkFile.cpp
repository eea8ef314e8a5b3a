#include "shell/ForkFile.h"

#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <vector>

#include "platform/ui/Beep.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Integer.h"
#include "platform/vb/RecordFile.h"
#include "platform/vb/Steps.h"
#include "shell/DriveList.h"
#include "shell/ErrMsg.h"
#include "shell/FolderList.h"
#include "shell/HandlerGuard.h"
#include "shell/LibraryRows.h"
#include "shell/MDIKForm.h"
#include "shell/PlanFiles.h"
#include "shell/Shared.h"

namespace {

const QColor HeaderColour(206, 255, 206);
const QColor MarkedNumberColour(0, 255, 0);
const QColor MarkedCellColour(0, 255, 255);
const QColor CellColour(255, 255, 255);

// The palette alone is not enough: a child widget paints its own background only with auto-fill
// switched on.
void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* cell(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment alignment,
             const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The text runs right up to the border: a framed label's usual indent
    // would cut the longest values ("1820mm") short.
    label->setIndent(0);
    return label;
}

// IdxDisp joins the folder and LibraryIndexName with nothing between them, so the folder must
// bring its own separator. "/plans" becomes "/plans/", while the root "/" stays as it is.
QString withSeparator(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

// The hourglass over the browser while `work` runs.
void withHourglass(QWidget* window, const std::function<void()>& work) {
    window->setCursor(Qt::WaitCursor);
    work();
    window->setCursor(Qt::ArrowCursor);
}

}  // namespace

ForkFile::ForkFile(MDIKForm& main) : ForkFile(main, ui::beep) {}

// load comes after createControls because it works through the finished widgets and their
// connections.
ForkFile::ForkFile(MDIKForm& main, std::function<void()> beep)
    : QDialog(&main), main_(main), beep_(std::move(beep)) {
    setObjectName(QStringLiteral("ForkFile"));
    setWindowTitle(QStringLiteral("ファイル選択"));
    setFont(ui::gothicFont(8));
    setFixedSize(ui::twips(7125), ui::twips(4440));
    createControls();
    load();
}

void ForkFile::createControls() {
    count_ = cell(this, QStringLiteral("Label18"), ui::twipsRect(360, 120, 615, 255), Qt::AlignRight);
    auto* unit = new QLabel(QStringLiteral("件"), this);
    unit->setObjectName(QStringLiteral("Label19"));
    unit->setGeometry(ui::twipsRect(1080, 120, 255, 225));

    drive_ = new DriveList(this);
    drive_->setGeometry(ui::twipsRect(2280, 120, 2295, 300));
    drive_->setCursor(Qt::PointingHandCursor);
    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("Text1"));
    folder_->setGeometry(ui::twipsRect(4680, 120, 2295, 270));
    folders_ = new FolderList(this);
    folders_->setGeometry(ui::twipsRect(4680, 480, 2295, 3240));
    folders_->setCursor(Qt::PointingHandCursor);
    // The folder list starts at the current folder, as it does before any choice.
    ignoreFailures([&] { folders_->setPath(QDir::currentPath()); });

    struct Header {
        int index, left, top, width, height;
        const char* text;
        Qt::Alignment alignment;
    };
    // Neighbouring cells overlap by 15 twips so that their borders fall on each other: "No." ends
    // at 495 and the next column starts at 480. The two tall headings start higher but end level
    // with the others, 445 + 410 = 600 + 255 = 855.
    const Header headers[] = {
        {16, 0, 600, 495, 255, "No.", Qt::AlignHCenter},
        {0, 480, 600, 735, 255, "ﾌｧｲﾙ名", Qt::AlignLeft},
        {1, 1200, 600, 495, 255, "階数", Qt::AlignLeft},
        {2, 1680, 600, 615, 255, "構造", Qt::AlignLeft},
        {3, 2280, 600, 735, 255, "ﾓｼﾞｭｰﾙ", Qt::AlignLeft},
        {4, 3000, 600, 1095, 255, "登録日付", Qt::AlignHCenter},
        {5, 4080, 445, 255, 410, "平\n面", Qt::AlignHCenter},
        {6, 4320, 445, 255, 410, "屋\n根", Qt::AlignHCenter},
    };
    for (const Header& h : headers) {
        QLabel* label = cell(this, QStringLiteral("Label1_%1").arg(h.index), ui::twipsRect(h.left, h.top, h.width, h.height),
                             h.alignment, QString::fromUtf8(h.text));
        setBackground(label, HeaderColour);
    }

    for (int r = 0; r < RowsPerPage; ++r) {
        // A row is 255 high but the step is 240, again sharing borders. The last row (r = 11)
        // starts at 3480 and ends at 3735, just above the buttons at 3840.
        const int top = 840 + 240 * r;
        const auto at = [&](const char* name, int left, int width, Qt::Alignment alignment) {
            return cell(this, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(r), ui::twipsRect(left, top, width, 255),
                        alignment);
        };
        Row& row = rows_[static_cast<std::size_t>(r)];
        row.number = at("Label20", 0, 495, Qt::AlignRight);
        // The number cell is not among dataCells, so it keeps the heading colour when its row is
        // marked or cleared.
        setBackground(row.number, HeaderColour);
        row.planNo = at("Label2", 480, 735, Qt::AlignLeft);
        row.storeys = at("Label3", 1200, 495, Qt::AlignHCenter);
        row.structure = at("Label4", 1680, 615, Qt::AlignHCenter);
        row.module = at("Label5", 2280, 735, Qt::AlignRight);
        row.date = at("Label6", 3000, 1095, Qt::AlignHCenter);
        row.planStar = at("Label7", 4080, 255, Qt::AlignHCenter);
        row.roofStar = at("Label8", 4320, 255, Qt::AlignHCenter);
        row.date->setText(QStringLiteral("  /  /"));
        row.planNo->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal; eventFilter picks up the mouse press instead.
        row.planNo->installEventFilter(this);
        for (QLabel* label : row.dataCells()) setBackground(label, CellColour);
    }

    const auto button = [this](const char* name, const QString& text, const QRect& geometry, void (ForkFile::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(geometry);
        b->setCursor(Qt::PointingHandCursor);
        // In a dialog, push buttons are auto-default, and Enter in the folder field would press
        // one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { reportFailures([&] { (this->*handler)(); }); });
    };
    button("Command1", QStringLiteral("選　択"), ui::twipsRect(120, 3840, 1095, 495), &ForkFile::choose);
    button("Command2", QStringLiteral("次ページ"), ui::twipsRect(1440, 3840, 975, 495), &ForkFile::nextPage);
    button("Command3", QStringLiteral("前ページ"), ui::twipsRect(2640, 3840, 975, 495), &ForkFile::previousPage);
    button("Command5", QStringLiteral("中　止"), ui::twipsRect(3960, 3840, 1095, 495), &ForkFile::reject);

    // Changing the drive, the folder or the typed folder lists again, each
    // change running the next one's handler.
    connect(drive_, &QComboBox::currentIndexChanged, this, [this] { driveChanged(); });
    // Connected only now that the rows exist: the starting folder set above would otherwise run
    // IdxRead while the row labels are still null.
    connect(folders_, &FolderList::pathChanged, this, &ForkFile::folderChanged);
    connect(folder_, &QLineEdit::textChanged, this, [this] { reportFailures([&] { IdxRead(); }); });
}

// Each step that fails ends the loading there, leaving the later steps undone. With an empty
// DataPath(1) the drive and folder lists stay as createControls left them.
void ForkFile::load() {
    Shared& s = shared();
    const vb::Steps step(ErrMsg);
    if (!step([&] {
            const QRect over = main_.frameGeometry();
            move(over.x() + (over.width() - frameGeometry().width()) / 2,
                 over.y() + (over.height() - frameGeometry().height()) / 2 - ui::twips(800));
        }))
        return;
    setBackground(this, QColor(222, 222, 222));
    const QString data = QString::fromStdString(s.DataPath(1));
    if (!step([&] {
            if (!data.isEmpty()) drive_->setDrive(data);
        }))
        return;
    if (!step([&] {
            if (!data.isEmpty()) folders_->setPath(data);
        }))
        return;
    // Set directly because the folder list emits nothing when DataPath(1) is the folder it already
    // shows, which would leave the field empty.
    if (!step([&] { folder_->setText(withSeparator(folders_->path())); })) return;
    // ElmNo is kept from before the window opened, so the row marked then is marked again; a value
    // outside the page marks none.
    for (int r = 0; r < RowsPerPage; ++r) colourRow(r, r == s.ElmNo);
    if (!step([&] { main_.setMenuState(MDIKForm::MenuState::Library); })) return;
    if (!step([&] {
            // Listings set off by the steps above used the old PageTop, and an unchanged text sets
            // off none at all, so the first page is listed explicitly here.
            s.PageTop = 0;
            IdxRead();
        }))
        return;
}

void ForkFile::IdxRead() {
    count_->clear();
    for (const Row& row : rows_) {
        for (QLabel* label : row.dataCells()) label->clear();
        row.number->clear();
        // This placeholder stays visible when IdxDisp returns early, for example for an index
        // without records; a completed listing blanks the unused rows.
        row.date->setText(QStringLiteral("/  /"));
    }
    listText1Folder();
}

// Reads the whole index before touching a row, so a failed read never leaves a half-filled page.
// The total is needed in any case for the count label, which nextPage relies on.
void ForkFile::IdxDisp() {
    const Shared& s = shared();
    const vb::Steps step(ErrMsg);

    std::optional<vb::RecordFile> file;
    if (!step([&] { file = vb::RecordFile::openExisting(s.DataPath(1) + LibraryIndexName); })) return;
    if (!file || file->recordCount() < 1) return;

    std::vector<IdxSlot> entries;
    vb::Integer count = 0;
    PlanRec record{};
    for (long r = 1; r <= file->recordCount(); ++r) {
        if (!step([&] { file->read(r, record); })) return;
        for (int k = 1; k <= IdxSlotsPerRecord; ++k) {
            IdxSlot slot = indexSlot(record, k);
            // Unused slots are skipped, so entry numbers count only the slots in use, not
            // positions in the file.
            if (!slot.inUse) continue;
            // `count` and `entries` grow together, which keeps the lookup by `e - 1` below within
            // the vector.
            if (!step([&] { count = vb::add16(count, 1); })) return;
            entries.push_back(std::move(slot));
        }
    }
    file->close();

    count_->setText(QString::number(count));
    const int first = vb::cint(s.PageTop);
    for (int r = 0; r < RowsPerPage; ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        row.number->clear();
        for (QLabel* label : row.dataCells()) label->clear();
        // Entries are numbered from 1. With PageTop 12 and 15 entries, rows 0 to 2 show entries 13
        // to 15 and the other rows stay blank.
        const int e = first + r + 1;
        if (e < 1 || e > count) continue;
        const LibraryRow texts = libraryRow(entries[static_cast<std::size_t>(e - 1)], e);
        row.number->setText(texts.number);
        row.planNo->setText(texts.planNo);
        row.storeys->setText(texts.storeys);
        row.structure->setText(texts.structure);
        row.module->setText(texts.module);
        row.date->setText(texts.date);
        row.planStar->setText(texts.planStar);
        row.roofStar->setText(texts.roofStar);
    }
}

void ForkFile::listText1Folder() {
    withHourglass(this, [&] {
        Shared& s = shared();
        const std::string kept = s.DataPath(1);
        // IdxDisp takes its folder from DataPath(1). The old value is put back afterwards, so
        // browsing alone does not move the current plan's folder; choose does that.
        s.DataPath(1) = text1Folder();
        IdxDisp();
        s.DataPath(1) = kept;
    });
}

void ForkFile::nextPage() {
    Shared& s = shared();
    // The total is read back from the count label. With 24 entries, PageTop 0 moves on to 12, but
    // from 12 the test 24 < 24 fails and it beeps.
    if (s.PageTop + RowsPerPage < leadingNumber(count_->text())) {
        s.PageTop += RowsPerPage;
        listText1Folder();
    } else {
        beep_();
    }
}

void ForkFile::previousPage() {
    Shared& s = shared();
    if (s.PageTop <= 0) {
        beep_();
        return;
    }
    s.PageTop = std::max<vb::Single>(0, s.PageTop - RowsPerPage);
    listText1Folder();
}

void ForkFile::choose() {
    Shared& s = shared();
    const bool inPage = s.ElmNo >= 0 && s.ElmNo < RowsPerPage;
    const Row* row = inPage ? &rows_[static_cast<std::size_t>(s.ElmNo)] : nullptr;
    // An empty plan number means the marked row holds no entry; markRow lets such rows be marked,
    // so they are refused here.
    if (!row || row->planNo->text().isEmpty()) {
        beep_();
        ui::messageBox({QStringLiteral("保存されている位置を選んで下さい。"), ui::Buttons::Ok, ui::Icon::Exclamation, 1,
                        QStringLiteral("ファイル選択")},
                       this);
        return;
    }
    const QString module = row->module->text();
    s.DataPath(1) = text1Folder();
    s.PlanNo = row->planNo->text().toStdString();
    // The listed module becomes the plan's until the plan file says otherwise;
    // an impossible one would break every height, so it is taken as the loader takes it.
    s.ModuleLen = validModuleLen(vb::cint(leadingNumber(module.left(module.size() - 2))));
    main_.setPlanNumber(row->planNo->text());
    s.YaneFlg = 0;
    s.ElmNo = 0;
    s.Kai = 1;
    // Comes last because accept runs done, which sets the menus according to the plan chosen
    // above.
    accept();
}

void ForkFile::markRow(int row) {
    Shared& s = shared();
    // The old row is cleared before ElmNo is overwritten, since ElmNo is the only record of which
    // row is marked.
    if (s.ElmNo >= 0 && s.ElmNo < RowsPerPage) colourRow(s.ElmNo, false);
    s.ElmNo = static_cast<vb::Integer>(row);
    colourRow(row, true);
}

void ForkFile::colourRow(int row, bool marked) {
    if (row < 0 || row >= RowsPerPage) return;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    for (QLabel* label : r.dataCells()) setBackground(label, marked ? MarkedCellColour : CellColour);
    // Must follow the loop, which has just given the plan number the same colour as the other
    // cells.
    if (marked) setBackground(r.planNo, MarkedNumberColour);
}

void ForkFile::driveChanged() {
    // When the drive cannot be opened, setPath throws before changing anything, so the folder list
    // and the rows keep the previous folder.
    const vb::Steps step(ErrMsg);
    (void)step([&] { folders_->setPath(drive_->drive()); });
}

void ForkFile::folderChanged(const QString& folder) { folder_->setText(withSeparator(folder)); }

std::string ForkFile::text1Folder() const {
    // Typed folders may use either separator; paths are built with "/".
    return folder_->text().replace('\\', '/').toStdString();
}

// QDialog's accept and reject both end here, so the menus return after a choice as well as after a
// cancel.
void ForkFile::done(int result) {
    // Closing: the menus come back, "３Ｄ作成" only for a chosen plan without a view.
    main_.setMenuState(MDIKForm::MenuState::Idle);
    main_.activateWindow();
    QDialog::done(result);
}

void ForkFile::keyPressEvent(QKeyEvent* event) {
    // The buttons are no default buttons, so that Return in the folder box
    // chooses nothing; on a focused button Return presses it, as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ForkFile::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int r = 0; r < RowsPerPage; ++r)
            if (watched == rows_[static_cast<std::size_t>(r)].planNo) {
                markRow(r);
                // The press is used up here; other events go on to QDialog.
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}
