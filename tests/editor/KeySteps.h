// Key presses for the widget tests of the editor controls: a step is one key
// with its modifiers, or a run of typed text; PressSteps sends them to a
// widget as real key events, text key by key (any characters, not only ASCII).
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
#include <vector>

// One key press, or typed text when Key is 0.
struct TStep {
  int Key = 0;
  Qt::KeyboardModifiers Mods;
  const char* Text = "";
};

inline TStep K(int key, Qt::KeyboardModifiers mods = {}) {
  return {key, mods, ""};
}
inline TStep T(const char* utf8) {
  return {0, {}, utf8};
}

// Types text into the widget, one key event per character.
inline void TypeText(QWidget& widget, const QString& text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, &widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                        QString(c), Qt::NoModifier);
}

inline void PressSteps(QWidget& widget, const std::vector<TStep>& steps) {
  for (const TStep& step : steps) {
    if (step.Key)
      QTest::keyClick(&widget, static_cast<Qt::Key>(step.Key), step.Mods);
    else
      TypeText(widget, QString::fromUtf8(step.Text));
  }
}
