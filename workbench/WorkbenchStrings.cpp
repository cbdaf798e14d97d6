// The main window's entries of the string table.
#include "workbench/WorkbenchStrings.h"

#include "platform/gui/QtText.h"

namespace {

// Each text is found by its id, so the order of rows is free. A translation has to keep the marks
// inside the texts: & stands before a menu item's access letter, %s is the place for the searched
// text or file name, and | separates the descriptions and patterns of wtProgramFilter, which come
// in pairs. Keys named in hints, such as F9, are plain text and must be changed by hand together
// with TWindowKeys::Handle. The scales have one named id, and the others count up from it:
// wtScale0 + 3 is 5233, "50%".
const TStringTableSegment kWorkbenchStrings{
    {wtAppTitle, "Шагатели"},
    {wtWindowTitle, "Система \"Шагатели\""},
    {wtProgramWord, "Программа"},
    {wtNoName, "без имени"},
    {wtMazePanel, "Задача для Робота"},

    {wtOkButton, "OK"},
    {wtYesButton, "Да"},
    {wtNoButton, "Нет"},
    {wtCancelButton, "Отмена"},

    {wtFileMenu, "&Файл"},
    {wtEditMenu, "&Правка"},
    {wtSettingsMenu, "&Настройка"},
    {wtTemplatesMenu, "&Шаблоны"},
    {wtMazeMenu, "&Лабиринт"},
    {wtHelpMenu, "&?"},
    {wtExitItem, "Выход"},
    {wtCutItem, "&Вырезать"},
    {wtCopyItem, "&Копировать"},
    {wtPasteItem, "Вст&авить"},
    {wtUndoItem, "&Отменить"},
    {wtRedoItem, "Вернут&ь"},
    {wtSelectAllItem, "Выде&лить все"},
    {wtOrderItem, "&Упорядочить"},
    {wtFindItem, "&Найти ..."},
    {wtReplaceItem, "&Заменить ..."},
    {wtReloadItem, "&Восстановить задачу"},
    {wtNewItem, "&Создать"},
    {wtOpenItem, "&Открыть ..."},
    {wtSaveItem, "Со&хранить"},
    {wtSaveAsItem, "Сохранить &как..."},
    {wtPrintItem, "&Печать"},

    {wtCutHint, "Вырезать в буфер обмена (Ctrl-X)"},
    {wtCopyHint, "Скопировать в буфер обмена (Ctrl-C)"},
    {wtPasteHint, "Вставить из буфера обмена (Ctrl-V)"},
    {wtUndoHint, "Отменить операцию (Ctrl-Z)"},
    {wtRedoHint, "Выполнить заново"},
    {wtOrderHint, "Упорядочить программу (F6)"},
    {wtTurtleHint, "Черепаха"},
    {wtDrawerHint, "Чертежник"},
    {wtRobotHint, "Робот"},
    {wtReloadHint, "Восстановить лабиринт (F5)"},
    {wtRunHint, "Выполнить программу (F9)"},
    {wtStepHint, "Выполнить один шаг (F8)"},
    {wtTraceHint, "Войти в процедуру (F7)"},
    {wtRunToHint, "Выполнить до курсора (F4)"},
    {wtVarHint, "Показать переменные"},
    {wtStopHint, "Остановить выполнение (Esc)"},
    {wtScaleHint, "Масштаб поля исполнителя"},
    {wtFieldHint, "Поле исполнителя"},
    {wtConsoleHint, "Экран ввода и вывода программы"},
    {wtEditorHint, "Текст программы"},
    {wtNewHint, "Создать программу (Ctrl-N)"},
    {wtOpenHint, "Прочитать программу (F3)"},
    {wtSaveHint, "Сохранить программу (F2)"},
    {wtPrintHint, "Печатать программу (Ctrl-P)"},

    {wtScale0, "100%"},
    {wtScale0 + 1, "75%"},
    {wtScale0 + 2, "60%"},
    {wtScale0 + 3, "50%"},
    {wtScale0 + 4, "40%"},
    {wtScale0 + 5, "33%"},

    {wtNotFound, "Текст ''%s'' не найден."},
    {wtCheckSave, "Текст программы не был записан на диск. Записать?"},
    {wtProgramFilter, "Программы (*.prg)|*.prg|Web-страницы (*.html)|*.html|Все файлы (*.*)|*.*"},
    {wtOpenTitle, "Загрузить программу"},
    {wtSaveTitle, "Сохранить программу"},
    {wtFileNotFound, "Файл ''%s'' не найден."},
    {wtPreviewTitle, "Распечатка текста программы"},
};

}  // namespace

// The enumeration is built on TStrId, so an id converts without a cast. A sum such as wtScale0 + 2
// is a plain integer and has to be cast back to TWorkbenchText before it can be passed here.
const std::string& WText(TWorkbenchText id) {
  return LoadResString(id);
}

// Takes the same ids as WText, but the caller gets a QString of its own, not a reference.
QString WQText(TWorkbenchText id) {
  return LoadResQString(id);
}
