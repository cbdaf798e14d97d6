// Help context numbers on widgets and actions: context help and F1 look up
// the topic of what is under the pointer (or the active menu item) by this
// number, going up to the parents when a control has none.
#pragma once

#include <QObject>
#include <QVariant>

inline constexpr char kHelpContextProperty[] = "HelpContext";

inline void SetHelpContext(QObject* object, int context) {
  object->setProperty(kHelpContextProperty, context);
}

// The number given to the object, 0 when it has none.
inline int HelpContextOf(const QObject* object) {
  return object ? object->property(kHelpContextProperty).toInt() : 0;
}
