#include "viewer/Form3d.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include "platform/rm/Device.h"
#include "platform/ui/MessageBox.h"
#include "shell/ErrMsg.h"
#include "shell/ExitQuestion.h"
#include "shell/HandlerGuard.h"
#include "viewer/Form3dmenu.h"
#include "viewer/SystemColors.h"

Form3d::Form3d(ModelAssembler assemble, QWidget* parent)
    : QWidget(parent), assemble_(std::move(assemble)), build_(*this, *this, idle_, ErrMsg) {
    setObjectName(QStringLiteral("Form3d"));
    setWindowTitle(QStringLiteral("Form3d"));
    // The picture covers the whole client area; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

Form3d::~Form3d() = default;

void Form3d::setPanel(Form3dmenu* panel) { panel_ = panel; }

void Form3d::aaa(BuildProgress& progress) {
    const BusyScope busy(*this, builds_);
    build_.setProgress(progress);
    struct Detach {
        ModelBuild& build;
        BuildProgress& idle;
        ~Detach() { build.setProgress(idle); }
    } detach{build_, idle_};
    assemble_(build_);
}

void Form3d::releaseWhenIdle() {
    if (closed_ && !isBusy()) releaseScene();
}

void Form3d::releaseScene() {
    if (build_.hasDxSup()) build_.DxSup().Quit();
    build_.BildFrame.reset();
    build_.MBuild.reset();
    build_.MGroup.reset();
}

void Form3d::paintEvent(QPaintEvent*) {
    if (!fresh_) {
        painting_ = true;
        // A paint has nobody to report to; a failed render keeps the last picture.
        ignoreFailures([this] { build_.DxSup().Render(1); });
        painting_ = false;
    }
    fresh_ = false;

    QPainter painter(this);
    const std::shared_ptr<rm::Device> device = build_.hasDxSup() ? build_.DxSup().Device() : nullptr;
    if (!device) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const rm::Image& picture = device->image();
    // A device made for an earlier size leaves part of the window to the background.
    if (picture.width < width() || picture.height < height()) painter.fillRect(rect(), palette().window());
    const QImage shown(picture.bytes(), picture.width, picture.height, picture.stride * 4, QImage::Format_RGB32);
    painter.drawImage(0, 0, shown);
}

void Form3d::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    const ExitAnswer answer = askToEnd(ExitTitle::ViewWindow, this);
    if (answer == ExitAnswer::Refused) {
        event->ignore();
        return;
    }
    event->accept();
    closed_ = true;
    // Also a quiet close stops the motion: no loop may outlive its window.
    if (build_.hasDxSup()) build_.DxSup().KillTimer();
    if (answer == ExitAnswer::Confirmed) releaseWhenIdle();
}

scene::WindowRect Form3d::clientRect() const { return {0, 0, width(), height()}; }

scene::WindowRect Form3d::windowRect() const {
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + width(), topLeft.y() + height()};
}

scene::WindowRect Form3d::screenRect() const {
    const QRect r = screen()->geometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void Form3d::setWindowRect(const scene::WindowRect& rect) {
    // The borderless sub-window around this widget carries the placement.
    QWidget* outer = parentWidget() ? parentWidget() : this;
    QPoint topLeft(rect.left, rect.top);
    if (QWidget* area = outer->parentWidget()) topLeft = area->mapFromGlobal(topLeft);
    outer->setGeometry(QRect(topLeft, QSize(rect.right - rect.left, rect.bottom - rect.top)));
}

bool Form3d::setFullScreen(bool fullScreen) {
    if (!fullScreen) {
        if (fullScreen_) {
            fullScreen_->hide();
            // Not at once: this may run inside the full-screen window's own close.
            fullScreen_->deleteLater();
        }
        return true;
    }
    if (closed_) return false;
    if (!fullScreen_) {
        QWidget* frame = parentWidget() ? parentWidget() : this;
        fullScreen_ = new FullScreenView(this, [frame] { frame->close(); });
        applyCursor(*fullScreen_);
    }
    fullScreen_->showFullScreen();
    fullScreen_->raise();
    fullScreen_->activateWindow();
    QCoreApplication::processEvents();
    return fullScreen_->isVisible();
}

void Form3d::present(const rm::Image& picture, std::span<const scene::TextRun> texts) {
    if (fullScreen_) {
        fullScreen_->showPicture(picture, texts);
        return;
    }
    // The device keeps the picture; a paint shows it from there.
    if (painting_) return;
    fresh_ = true;
    update();
}

// A scene that a build still uses is released only when the build has ended.
bool Form3d::closed() const { return closed_ && builds_ == 0; }

std::int32_t Form3d::tickCount() { return static_cast<std::int32_t>(clock_.elapsed()); }

void Form3d::processEvents() { QCoreApplication::processEvents(); }

void Form3d::waitForEvents(std::int32_t ms) {
    if (ms <= 0) {
        processEvents();
        return;
    }
    // The timer's own event ends the wait when nothing else comes first.
    wake_.start(ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wake_.stop();
}

void Form3d::showMessage(const std::string& text, const std::string& title) {
    ui::MessageBoxContent content;
    content.text = QString::fromStdString(text);
    content.buttons = ui::Buttons::Ok;
    content.icon = ui::Icon::Exclamation;
    content.title = QString::fromStdString(title);
    ui::messageBox(content, this);
}

void Form3d::showCursor(bool show) {
    // The desktop's display count: the cursor shows while the count is not negative.
    cursorCount_ += show ? 1 : -1;
    applyCursor(*this);
    if (fullScreen_) applyCursor(*fullScreen_);
}

void Form3d::applyCursor(QWidget& widget) const {
    if (cursorCount_ < 0)
        widget.setCursor(Qt::BlankCursor);
    else
        widget.unsetCursor();
}

std::uint32_t Form3d::systemColor(int index) { return systemColorValue(palette(), index); }
