#include "wingui/output/ui/FilmPlayerWindow.h"

#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "wingui/output/FilmPlayer.h"

namespace {

class FilmPlayerView : public QLabel {
 public:
  explicit FilmPlayerView(std::unique_ptr<AviReader> film) : film_(std::move(film)) {
    setFixedSize(film_->width(), film_->height());
    showFrame();
    const double rate = film_->framesPerSecond();
    timer_.setInterval(rate > 0 ? static_cast<int>(1000.0 / rate) : 100);
    connect(&timer_, &QTimer::timeout, this, [this] { showFrame(); });
    timer_.start();
  }

 private:
  // Frames are read in order, so each costs one decode; after the last the loop starts over.
  void showFrame() {
    drBitmap picture;
    if (film_->frameCount() == 0 || !film_->readFrame(next_, &picture)) return;
    next_ = (next_ + 1) % film_->frameCount();
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                       picture.width * 4, QImage::Format_RGB32);
    setPixmap(QPixmap::fromImage(image.copy()));  // the picture's pixels go when it does
  }

  std::unique_ptr<AviReader> film_;
  QTimer timer_;
  int next_ = 0;
};

class QtFilmPlayerWindow : public FilmPlayerWindow {
 public:
  explicit QtFilmPlayerWindow(QMdiArea* area) : area_(area) {}
  // A closed window is open no longer, even before it is deleted.
  bool isOpen() const override { return !window_.isNull() && !window_->isHidden(); }
  bool open(std::unique_ptr<AviReader> film) override {
    if (!area_) return false;
    auto* window = new QMdiSubWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Film Loop"));
    window->setWidget(new FilmPlayerView(std::move(film)));
    area_->addSubWindow(window);
    window->move(0, 0);
    window->show();
    window_ = window;
    return true;
  }
  QMdiSubWindow* window() const { return window_; }

 private:
  QPointer<QMdiArea> area_;
  QPointer<QMdiSubWindow> window_;
};

std::unique_ptr<QtFilmPlayerWindow>& installed() {
  static std::unique_ptr<QtFilmPlayerWindow> player;
  return player;
}

}  // namespace

void drInstallFilmPlayer(QMdiArea* area) {
  installed() = area ? std::make_unique<QtFilmPlayerWindow>(area) : nullptr;
  drSetFilmPlayerWindow(installed().get());
}

QMdiSubWindow* drFilmPlayerSubWindow() { return installed() && installed()->isOpen() ? installed()->window() : nullptr; }
