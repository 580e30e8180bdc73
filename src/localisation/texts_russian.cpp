/*
 * Supplies the Russian layer of the interface texts as two constexpr tables that RussianTexts
 * hands out together as a TextLayer. Window controls get their captions from the CaptionTarget
 * table. Messages, search results, model names, wizard steps, hints and About-box texts come from
 * the UiText table. The search, the wizard and the About box read the entries by key. Several
 * entries are pieces that code joins to a number or to another entry, which explains their
 * trailing spaces and leading line breaks.
 */
#include "localisation/language_texts.h"

// The Russian texts: the language the window is designed in, and the one the
// settings file falls back to.

namespace vellora {
namespace {

// Captions for named controls, keyed by CaptionTarget. Multi-line captions carry their own breaks
// as \n\r or \r\n pairs, so each line is fixed here. The found-count caption holds a zero count,
// the one shown before the search finds anything, and the search keeps it until its first find.
// The step-page speed texts repeat the main-page ones, so both must change together. The empty
// second supply caption leaves its label blank.
constexpr CaptionText kCaptions[] = {
    {CaptionTarget::frmMain, "Настройка Веллора-М v1.13"},
    {CaptionTarget::lbCountDevice, "Найдено : 0"},
    {CaptionTarget::btStopSearch, "Остановить поиск"},
    {CaptionTarget::btReSearch, "Повторить поиск"},
    {CaptionTarget::btSetupWizard2, "Мастер Настройки"},
    {CaptionTarget::btNext2, "Далее"},
    {CaptionTarget::lbComPort, "Выберите COM-Порт, к которому подключен извещатель"},
    {CaptionTarget::lbNumber, "Введите логический номер извещателя"},
    {CaptionTarget::btStart, "Найти"},
    {CaptionTarget::sLabel1, "Сведения об извещателе"},
    {CaptionTarget::lbAddress, "Логический\n\rномер"},
    {CaptionTarget::lbLetter, "Литера"},
    {CaptionTarget::lbRxPower, "Мастер настройки\n\r(пошаговая инструкция)"},
    {CaptionTarget::lbRxPower2, "Допустимый диапазон питания от 9 В до 30 В"},
    {CaptionTarget::btSetupWizard, "Запустить"},
    {CaptionTarget::lbTreshold, "Порог\r\nсрабатывания"},
    {CaptionTarget::sLabel7, "Панель настройки извещателя"},
    {CaptionTarget::lbARUValue, "Уровень"},
    {CaptionTarget::lbARUValue2, "входного"},
    {CaptionTarget::lbARUValue3, "сигнала"},
    {CaptionTarget::btARU, "Юстировка"},
    {CaptionTarget::lbAddr, "Присвоение\n\rлогического номера"},
    {CaptionTarget::btChangeAddr, "Присвоить"},
    {CaptionTarget::btOk, "Подтвердить"},
    {CaptionTarget::btCancel, "Отмена"},
    {CaptionTarget::lbSpeed, "Скорость\r\nпреодоления"},
    {CaptionTarget::lbSpeed2,
     "0,1..1 м/с -  установка на верху заграждения.\n\r"
     "0,1..4 м/с - зона между забором и ограждением.\n\r"
     "0,1..10 м/с - открытая местность."},
    {CaptionTarget::lbSpeed3, "м/с"},
    {CaptionTarget::lbUst, "Уровень\n\rвходного cигнала"},
    {CaptionTarget::btNext, "Продолжить настройку"},
    {CaptionTarget::lbTres, "Значение порога\r\nсрабатывания"},
    {CaptionTarget::btCloseSetting, "Выход из настройки"},
    {CaptionTarget::lbOnlyTX,
     "Подключен блок передающий.\n\r"
     "Доступно только изменение литеры.\n\r"
     "После установки литеры отсоедините USB кабель."},
    {CaptionTarget::btBack, "Назад"},
    {CaptionTarget::btNextStep, "Далее"},
    {CaptionTarget::btEndSetting, "Далее"},
    {CaptionTarget::btContinue, "Далее"},
    {CaptionTarget::lbStepAddress, "Логический номер\n\rизвещателя"},
    {CaptionTarget::lbStepAddress2, "Выберите необходимый номер извещателя на линии"},
    {CaptionTarget::lbStepAddr, "Присвоение\n\rлогического номера"},
    {CaptionTarget::btStepChangeAddr, "Изменить"},
    {CaptionTarget::btStepOk, "Подтвердить"},
    {CaptionTarget::btStepCancel, "Отмена"},
    {CaptionTarget::lbStepLetter, "Литера"},
    {CaptionTarget::lbStepLetter2,
     "Номер литеры, установленный на приёмнике должен совпадать с литерой на передатчике"},
    {CaptionTarget::lbStepSpeed, "Скорость\r\nпреодоления"},
    {CaptionTarget::lbStepSpeed2,
     "0,1..1 м/с -  установка на верху заграждения.\n\r"
     "0,1..4 м/с - зона между забором и ограждением.\n\r"
     "0,1..10 м/с - открытая местность."},
    {CaptionTarget::lbStepSpeed3, "м/с"},
    {CaptionTarget::lbStepRxPower, "Напряжение\r\nпитания\r\nна приёмнике (В)"},
    {CaptionTarget::lbStepRxPower2, ""},
    {CaptionTarget::lbStepUst, "Уровень входного\n\rcигнала"},
    {CaptionTarget::lbStepTres, "Значение порога\r\nсрабатывания"},
    {CaptionTarget::sbtLang, "Язык"},
    {CaptionTarget::sbtSound, "Звук"},
    {CaptionTarget::sbtAboutProgramm, "О программе"},
};

// Entries keyed by UiText. The found prefix ends in a space because the search appends the count
// to a copy of it. The step, logical-number and detector-count entries likewise end where a number
// follows. The back/next and back/finish entries start with a line break so they can follow
// another hint. The ampersand in the yes and no entries marks the keyboard accelerator. Both
// letter-hint keys carry the same text here, so editing one leaves the other unchanged.
constexpr EntryText kEntries[] = {
    {UiText::txtConnectionFailed, "Ошибка связи"},
    {UiText::txtNorm, "Норма"},
    {UiText::txtAlarm, "Тревога"},
    {UiText::txtFoundPrefix, "Найдено : "},
    {UiText::txtSensorFound, "Результат поиска: извещатель найден."},
    {UiText::txtManualNotFound,
     "Результат поиска: извещатель не найден.\r\n"
     " Проверьте COM-Порт или логический номер извещателя."},
    {UiText::txtInvalidPort, "Неверный порт"},
    {UiText::txtFatalLinkError, "Ошибка связи. Программа будет закрыта"},
    {UiText::txtAlarmStatus, "Уровень сигнала превышает порог"},
    {UiText::txtLevelNormal, ""},
    {UiText::txtNoSignal, "Сигнал отсутствует"},
    {UiText::txtLevelAboveMax, "Уровень сигнал больше МАХ. Разъюстируйте приемник и передатчик вверх."},
    {UiText::txtLevelBelowMin, "Уровень сигнала меньше MIN."},
    {UiText::txtSearching, "Поиск подключенных извещателей"},
    {UiText::txtSearchNotFound, "Результат поиска: извещатель не найден."},
    {UiText::txtFirmName, "OOO \"Марвеста\""},
    {UiText::txtLatestVersion, "Установлена последняя версия программы"},
    {UiText::txtNewVersion, "Доступна новая версия. Нажмите чтобы обновить программу"},
    {UiText::txtCurrentNumber, "Текущий\n\rномер"},
    {UiText::txtEmptyValue, "Введено пустое значение"},
    {UiText::txtModel41, "Веллора M50"},
    {UiText::txtModel42, "Веллора M100"},
    {UiText::txtModel43, "Веллора M200"},
    {UiText::txtModel44, "Веллора M300"},
    {UiText::txtModel45, "Веллора Z500"},
    {UiText::txtModel21, "QDL 50"},
    {UiText::txtModel22, "QDL 100"},
    {UiText::txtModel23, "QDL 200"},
    {UiText::txtModel31, "QDL 300"},
    {UiText::txtModel32, "Передатчик"},
    {UiText::txtModel10, "Веллора 50(совместимость)"},
    {UiText::txtModel16, "Веллора 100(совместимость)"},
    {UiText::txtModel17, "Веллора 200(совместимость)"},
    {UiText::txtModel18, "Веллора 300(совместимость)"},
    {UiText::txtModel19, "Веллора 500(совместимость)"},
    {UiText::txtWizardQuestion, "Хотите ли вы запустить мастер настройки?"},
    {UiText::txtYes, "&Да"},
    {UiText::txtNo, "&Нет"},
    {UiText::txtWizardTitle, "Мастер настройки"},
    {UiText::txtStepSetNumber, "Установка логического номера"},
    {UiText::txtStepSelectDetector, "Выбор извещателя"},
    {UiText::txtStep, "Шаг "},
    {UiText::txtHintSelectDetector,
     "   Для настройки извещателя выберите его номер из выпадающего списка в окне справа.\n\r\n\r\n\r"
     "   После изменения номера нажмите \"Далее\"."},
    {UiText::txtHintSetNumber,
     "   Все извещатели по умолчанию имеют нулевой логический номер. Рекомендуем вам изменить его на "
     "значение от 1 до 31\n\r\n\r"
     "   Убедитесь, что к линии подключено только одно устройство с нулевым логическим номером\n\r\n\r\n\r"
     "   После изменения номера нажмите \"Далее\"."},
    {UiText::txtDetectorCount, "Количество извещателей на линии - "},
    {UiText::txtHintSupply,
     "   Отображаемое в окне справа значение питания должно быть от 9 до 30 В.\n\r\n\r"
     "   Для возврата нажмите \"Назад\".\n\r"
     "   Для продолжения нажмите \"Далее\"."},
    {UiText::txtStepSupply, "Проверка питания приемника"},
    {UiText::txtSupplyOk, "Питание приемника в норме"},
    {UiText::txtSupplyNearLimit, "Питание приемника близко к границе допустимого"},
    {UiText::txtSupplyDangerous, "Питание приемника аварийно"},
    {UiText::txtStepLetter, "Установка литеры приёмника"},
    {UiText::txtHintLetterAlt,
     "   Установите литеру приёмника в окне справа. На передатчике должна быть установлена такая же "
     "литера.\n\r\n\r"
     "   Для возврата нажмите \"Назад\".\n\r"
     "   Для продолжения нажмите \"Далее\"."},
    {UiText::txtHintLetter,
     "   Установите литеру приёмника в окне справа. На передатчике должна быть установлена такая же "
     "литера.\n\r\n\r"
     "   Для возврата нажмите \"Назад\".\n\r"
     "   Для продолжения нажмите \"Далее\"."},
    {UiText::txtLetterSpare, "На приемнике установлена некорректная литера"},
    {UiText::txtLetterOk, "Литера на приемнике установлена корректно"},
    {UiText::txtStepSpeed, "Установка скорости преодоления"},
    {UiText::txtHintSpeed,
     "   Установите скорость преодоления в окне справа.\n\r"
     "   Выбор более низкой скорости преодоления увеличивает помехоустойчивость извещателя.\n\r"
     "   Рекомендации к выбору при установке:\n\r"
     "   • по верху заграждения – 0,1...1 м/с.\n\r"
     "   • между забором и предупредительным ограждением – 0,1...4 м/с.\n\r"
     "   • на открытой местности – 0,1...10 м/с.\n\r\n\r"
     "   Для возврата нажмите \"Назад\".\n\r"
     "   Для продолжения нажмите \"Далее\"."},
    {UiText::txtHintSpeedShort, "Установите значение скорости преодоления из выпадающего списка"},
    {UiText::txtStepAlignment, "Выполнение юстировки извещателя"},
    {UiText::txtHintAlignment,
     "   Плавно поворачивая поочерёдно передатчик и приёмник в горизонтальной, а затем в вертикальной "
     "плоскостях, добейтесь наибольшего значения сигнала.\n\r"
     "   Если значение сигнала меньше MIN, проверьте участок на соответствие требованиям, указанных в "
     "руководстве по эксплуатации, и повторите юстировку. Если значение сигнала больше MAX, разъюстируйте "
     "приёмник и передатчик вверх на небольшой угол. Не допускается разъюстировка приёмника и передатчика "
     "вниз и в стороны."},
    {UiText::txtStepSensitivity, "Регулировка чувствительности"},
    {UiText::txtHintSensitivity,
     "   Стрелка, указывающая на шкалу, обозначает установленную чувствительность:\n\r"
     "   Индикация тревоги - изменение цвета с зеленого на красный.\n\r"
     "   При изменении чувствительности формируется тревожное извещение.\n\r"
     "   Настройку чувствительности производите по контрольным пересечениям участка, начиная с "
     "минимального значения(10%). Если при пересечении тревоги не было, увеличьте чувствительность на "
     "5-10% и и повторите пересечение. Излишне высокая чувствительность ухудшает помехоустойчивость "
     "извещателя."},
    {UiText::txtOneSensor, "Подключен один извещатель"},
    {UiText::txtChooseSensor, "Вы можете выбрать необходимый номер извещателя на линии"},
    {UiText::txtLogicNumber, "Логический номер "},
    {UiText::txtBackOrNext,
     "\n\r"
     "   Для возврата нажмите \"Назад\".\n\r"
     "   Для продолжения нажмите \"Далее\"."},
    {UiText::txtBackOrFinish,
     "\n\r"
     "   Для возврата нажмите \"Назад\".\n\r"
     "   Для завершения настройки нажмите \"Готово\"."},
    {UiText::txtFinish, "Готово"},
    {UiText::txtClickNext, "\n\r   Для продолжения нажмите \"Далее\"."},
    {UiText::txtNext, "Далее"},
    {UiText::txtSearchTypeCaption, "Выбор типа поиска подключенных извещателей"},
    {UiText::txtSelectSearchType, "Выберите тип поиска подключенных извещателей"},
    {UiText::txtAuto, "Автоматический"},
    {UiText::txtManual, "Ручной"},
    {UiText::txtManualHint, "Внимание: ручной тип поиска позволяет работать \nтолько с одним извещателем."},
    {UiText::txtNumberBusy, "Введенный адрес уже занят"},
    {UiText::txtSupplyExit, "Питание извещателя аварийно. Завершите работу программы нажав Выход"},
    {UiText::txtHintOneSensor, "У вас подключен один извещатель,  нажмите \"Далее\"."},
    {UiText::txtSelectLetter, "Выберите литеру"},
    {UiText::txtSelectSpeed, "Выберите скорость преодоления"},
    {UiText::txtSelectNumber, "Выберите логический номер"},
    {UiText::txtAboutText,
     "Программа предназначена для настройки\n\r"
     "двухпозиционных радиоволновых\n\r"
     "извещателей серий Веллора-М\n\r"
     ",производства ООО \"Марвеста\""},
    {UiText::txtWebsite, "Сайт"},
    {UiText::txtPhone, "Телефон"},
    {UiText::txtReportMistake, "Нашли ошибку? Сообщите автору"},
    {UiText::txtAboutTitle, "Настройка Веллора-M"},
    {UiText::txtFirmware, "Прошивка: "},
};

}  // namespace

// Both tables are internal-linkage constexpr arrays with static storage duration, so the layer can
// be built anew on every call and what it refers to lives as long as the program. Here the model
// names and the transmitter name are written in Cyrillic, while the separate model-name layer
// keeps the Latin series names.
TextLayer RussianTexts() { return {kCaptions, kEntries}; }

}  // namespace vellora
