// The windows of the forms.
#include "platform/qt/QtWindowSystem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/Form.h"
#include "platform/qt/FormView.h"
#include "platform/qt/Taskbar.h"

QtWindowSystem::~QtWindowSystem() {
  CloseAll();
}

void QtWindowSystem::CloseAll() {
  for (auto& [form, view] : views_) delete view;
  views_.clear();
}

void QtWindowSystem::Shown(Form& form) {
  FormView*& view = views_[&form];
  if (view == nullptr) {
    view = new FormView(form, screen_, pictures_);
    view->setWindowTitle(QString::fromStdString(form.Name()));
    if (!form.ShowInTaskbar()) KeepOutOfTaskbar(*view);
  }
  // Borderless and covering the whole screen, also with no window manager to maximise it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    view->setGeometry(screen->geometry());
  view->show();
  view->raise();
  view->activateWindow();
  // The keys go to the window itself, unless the form gave the focus to one of its boxes.
  if (view->focusWidget() == nullptr) view->setFocus();
}

void QtWindowSystem::Unloaded(Form& form) {
  auto it = views_.find(&form);
  if (it == views_.end()) return;
  // The form may unload itself from inside an event of its own window.
  it->second->hide();
  it->second->deleteLater();
  views_.erase(it);
  if (views_.empty()) QCoreApplication::quit();
}

FormView* QtWindowSystem::ViewOf(const Form& form) const {
  auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second;
}
