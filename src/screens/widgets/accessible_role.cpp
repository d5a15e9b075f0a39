// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One accessibility factory for every widget given a role here. It answers before the toolkit's
// own, which would describe a label as static text and a canvas as an empty client area.
#include "screens/widgets/accessible_role.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace kelvora {
namespace {

constexpr const char* ROLE_PROPERTY = "kelvora_accessible_role";

class RoleAccessible : public QAccessibleWidget {
 public:
  RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (role() == QAccessible::Button) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action != pressAction() || role() != QAccessible::Button) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // The same press and release that a left click sends, in the middle of the widget.
    QWidget* target = widget();
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent click(type, at, global, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(target, &click);
    }
  }
};

QAccessibleInterface* role_factory(const QString& /*class_name*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  const QVariant role = widget->property(ROLE_PROPERTY);
  if (!role.isValid()) return nullptr;
  return new RoleAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void set_accessible_role(QWidget& widget, QAccessible::Role role) {
  static const bool installed = (QAccessible::installFactory(role_factory), true);
  (void)installed;
  widget.setProperty(ROLE_PROPERTY, static_cast<int>(role));
  // With a screen reader listening, the toolkit may already have described the widget by its
  // class (a label's text sets that off); that description goes, so the next one has the role.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&widget);
  if (known && !dynamic_cast<RoleAccessible*>(known))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

}  // namespace kelvora
