// The start's entries of the string table.
#include "workbench/StartupStrings.h"

#include "platform/gui/QtText.h"

namespace {

// The placeholders are typed: stLockError takes the number first and the name second, so a changed
// text has to keep %d before %s, and stCannotCreateLock has to keep its one %s.
const TStringTableSegment kStartupStrings{
    {stSecondCopy, "Повторный запуск системы \"Шагатели\": одна копия программы уже запущена."},
    {stCannotCreateLock, "Не удалось создать мьютекс '%s'"},
    {stLockError, "Неизвестная ошибка %d создания мьютекса '%s'"},

    {stSplashLine, "Программа-тренажер для изучения алгоритмов"},
    {stSplashPerformers, "Робот  •  Чертежник  •  Черепаха"},
};

}  // namespace

const std::string& SText(TStartupText id) {
  return LoadResString(id);
}

QString SQText(TStartupText id) {
  return LoadResQString(id);
}
