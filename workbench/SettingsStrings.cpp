// The settings' entries of the string table.
#include "workbench/SettingsStrings.h"

#include "platform/gui/QtText.h"

namespace {

// The group captions carry a blank on either side. "c лабиринтами" keeps
// its Latin "c", as the title has always read.
const TStringTableSegment kSettingsStrings{
    {psFontItem, "&Шрифт ..."},
    {psParamItem, "&Параметры ..."},
    {psFontTitle, "Шрифт"},
    {psNotFixedPitch,
     "В редакторе программы все буквы должны быть одной ширины. Выберите моноширинный шрифт."},

    {psParamCaption, "Настройка параметров"},
    {psSizeGroup, " Размер поля "},
    {psWidthLabel, "Ширина"},
    {psHeightLabel, "Высота"},
    {psOriginGroup, " Начало координат "},
    {psX0Label, "X0"},
    {psY0Label, "Y0"},
    {psFoldersGroup, " Рабочие папки "},
    {psProgPathLabel, "Программы"},
    {psMazePathLabel, "Задачи для Робота"},
    {psBrowseHint, "Выбрать папку"},
    {psStoreButton, "Запомнить рабочие папки"},
    {psOkButton, "OK"},
    {psCancelButton, "Отмена"},
    {psProgFolderTitle, "Выбор папки для хранения программ"},
    {psMazeFolderTitle, "Выбор папки c лабиринтами"},
};

}  // namespace

QString PQText(TSettingsText id) {
  return LoadResQString(id);
}
