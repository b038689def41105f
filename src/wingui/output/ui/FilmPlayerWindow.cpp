/*
 * Plays a film loop in a child window of the main window's client area. A timer drives
 * FilmPlayerView, whose showFrame is the one place that decodes a frame, shows it and sets which
 * comes next; the buttons, the slider and seek all go through it. QtFilmPlayerWindow opens and
 * closes the child window and holds only guarded pointers to it, since Qt deletes the window when
 * it closes. One installed player is kept for the program.
 */
#include "wingui/output/ui/FilmPlayerWindow.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "wingui/output/FilmPlayer.h"

namespace {

// The loop's frames over its controls: Pause (Play again), Step to the next frame, and a slider that
// follows the frames and shows the one it is moved to.
class FilmPlayerView : public QWidget {
 public:
  explicit FilmPlayerView(std::unique_ptr<AviReader> film)
      : film_(std::move(film)),
        picture_(new QLabel(this)),
        pause_(new QToolButton(this)),
        step_(new QToolButton(this)),
        frames_(new QSlider(Qt::Horizontal, this)) {
    // The parameter has been moved from by now, so the body reads the film through film_ only.
    picture_->setObjectName(QStringLiteral("filmFrame"));
    picture_->setFixedSize(film_->width(), film_->height());
    pause_->setText(QStringLiteral("Pause"));
    pause_->setCheckable(true);
    step_->setText(QStringLiteral("Step"));
    frames_->setRange(0, std::max(film_->frameCount() - 1, 0));
    auto* controls = new QHBoxLayout;
    controls->addWidget(pause_);
    controls->addWidget(step_);
    controls->addWidget(frames_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    layout->addLayout(controls);
    showFrame(0);
    const double rate = film_->framesPerSecond();
    // The interval is cut to whole milliseconds: 25 frames a second give 40, 30 give 33. A film
    // without a usable rate runs at 100 ms a frame.
    timer_.setInterval(rate > 0 ? static_cast<int>(1000.0 / rate) : 100);
    connect(&timer_, &QTimer::timeout, this, [this] { showFrame(next_); });
    connect(pause_, &QToolButton::toggled, this, [this](bool paused) {
      pause_->setText(paused ? QStringLiteral("Play") : QStringLiteral("Pause"));
      if (paused)
        timer_.stop();
      else
        timer_.start();
    });
    connect(step_, &QToolButton::clicked, this, [this] {
      // Checking Pause stops the timer through the toggled handler, so the loop can't run on past
      // the frame shown. If it is already checked, nothing is raised and the loop simply stays
      // paused.
      pause_->setChecked(true);
      showFrame(next_);
    });
    connect(frames_, &QSlider::sliderMoved, this, [this](int frame) {
      pause_->setChecked(true);
      showFrame(frame);
    });
    timer_.start();
  }

  // Shows the frame and holds the loop there, as moving the slider does.
  bool seek(int frame) {
    // A frame out of range is refused before the loop is paused, so a failed seek leaves playback
    // running.
    if (frame < 0 || frame >= film_->frameCount()) return false;
    pause_->setChecked(true);
    showFrame(frame);
    return true;
  }

 private:
  // Frames are read in order, so each costs one decode; after the last the loop starts over.
  void showFrame(int frame) {
    drBitmap picture;
    // The test for an empty film also protects the remainder below from a division by zero. A
    // frame that can't be read leaves picture, slider and next_ unchanged.
    if (film_->frameCount() == 0 || !film_->readFrame(frame, &picture)) return;
    // In a film of 10 frames, frame 9 is followed by (9 + 1) % 10 = 0. As this is set for stepped
    // and sought frames too, Play goes on from the frame on show.
    next_ = (frame + 1) % film_->frameCount();
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                       picture.width * 4, QImage::Format_RGB32);
    picture_->setPixmap(QPixmap::fromImage(image.copy()));  // the picture's pixels go when it does
    // Moving the slider to follow the film must not come back as a user's move, which would pause
    // the loop.
    const QSignalBlocker quiet(frames_);
    frames_->setValue(frame);
  }

  std::unique_ptr<AviReader> film_;
  QLabel* picture_;
  QToolButton* pause_;
  QToolButton* step_;
  QSlider* frames_;
  QTimer timer_;
  int next_ = 0;
};

class QtFilmPlayerWindow : public FilmPlayerWindow {
 public:
  explicit QtFilmPlayerWindow(QMdiArea* area) : area_(area) {}
  // A closed window is open no longer, even before it is deleted.
  bool isOpen() const override { return !window_.isNull() && !window_->isHidden(); }
  bool open(std::unique_ptr<AviReader> film, const WindowRect* anchor) override {
    // The client area may have been destroyed since the player was installed; the guarded pointer
    // is null then.
    if (!area_) return false;
    auto* window = new QMdiSubWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Film Loop"));
    view_ = new FilmPlayerView(std::move(film));
    window->setWidget(view_);
    area_->addSubWindow(window);
    // The anchor is in screen coordinates. The move has to follow addSubWindow, which gives the
    // window the parent that the position is mapped into.
    window->move(anchor ? window->parentWidget()->mapFromGlobal(QPoint(anchor->x, anchor->y)) : QPoint(0, 0));
    window->show();
    window_ = window;
    return true;
  }
  void close() override {
    if (window_) window_->close();
  }
  bool seek(int frame) override { return view_ && view_->seek(frame); }
  QMdiSubWindow* window() const { return window_; }

 private:
  QPointer<QMdiArea> area_;
  QPointer<QMdiSubWindow> window_;
  QPointer<FilmPlayerView> view_;
};

std::unique_ptr<QtFilmPlayerWindow>& installed() {
  static std::unique_ptr<QtFilmPlayerWindow> player;
  return player;
}

}  // namespace

// The player handed on is owned by installed() and lives until the next call replaces or removes
// it. A film window already open belongs to the client area and is not closed by this.
void drInstallFilmPlayer(QMdiArea* area) {
  installed() = area ? std::make_unique<QtFilmPlayerWindow>(area) : nullptr;
  drSetFilmPlayerWindow(installed().get());
}

QMdiSubWindow* drFilmPlayerSubWindow() { return installed() && installed()->isOpen() ? installed()->window() : nullptr; }
