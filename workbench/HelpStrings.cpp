// The help's entries of the string table.
#include "workbench/HelpStrings.h"

#include "platform/gui/QtText.h"

namespace {

// HQText reaches these entries by their id, not through the table's name. A changed or translated
// text must keep its placeholders: "%s" in htHelpMissing receives the path of the contents page,
// and "%1" and "%2" in htSystemLine mark where values go. The "&" in the menu captions marks the
// mnemonic letter and is removed where the caption doubles as a tip. htHelpTitle is used both
// alone and after a page's own title, so it has to read well in either place.
const TStringTableSegment kHelpStrings{
    {htHelpItem, "&Вызов справки"},
    {htContextHelpItem, "&Что это такое?"},
    {htAboutItem, "&О программе"},
    {htAuthorItem, "&Автор"},
    {htHelpBtnHint, "Справка по выбранному элементу"},
    {htWhatsThisItem, "Что это такое?"},
    {htHelpMissing,
     "Не удалось подключить файл справочной системы ''%s''. Возможно, на компьютере не "
     "установлена поддержка справочной системы в формате CHM."},

    {htHelpTitle, "Справка системы \"Шагатели\""},
    {htBackBtn, "Назад"},
    {htForwardBtn, "Вперед"},
    {htContentsBtn, "Содержание"},
    {htContentsPane, "Содержание"},
    {htBackHint, "Вернуться к предыдущей странице"},
    {htForwardHint, "Перейти к следующей странице"},
    {htContentsHint, "Открыть содержание справки"},

    {htAboutTitle, "О программе"},
    {htProductName, "Шагатели"},
    {htDescription, "Программа-тренажер для изучения алгоритмов"},
    {htTermsOfUse, "Программа бесплатна для использования в обучении."},
    {htAuthorship, "Команда разработчиков «Шагателей»"},
    {htMailCaption, "shagateli@example.org"},
    {htSiteCaption, "https://example.org/shagateli"},
    {htMailHint, "Написать автору"},
    {htSiteHint, "Сайт автора"},
    {htVersionWord, "Версия"},
    {htFreeMemoryWord, "Свободная память"},
    {htKilobytes, "Кб"},
    {htUnknownVersion, "unknown"},
    {htSystemLine, "%1 (Linux %2)"},
    {htMailAddress, "mailto:shagateli@example.org"},
    {htSiteAddress, "https://example.org/shagateli"},

    {htAuthorTitle, "Об авторе "},
    {htAuthorLine1, "Команда разработчиков «Шагателей»:"},
    {htAuthorLine2, "учителя и программисты, которые любят алгоритмы."},
};

}  // namespace

// Gives a QString for Qt widgets; ShowPage in the help commands calls LoadResString instead,
// because Format fills in that text first.
QString HQText(THelpText id) {
  return LoadResQString(id);
}
