/*
 * Builds a small help panel whose text is chosen once, by the type given to the constructor. Nine
 * labels are made first and spread over five stack pages, five on the first page and one on each
 * of the others; the type then picks a page and fills its label. Type and page index differ, so
 * shownLabel goes back from the current page to the label. Texts are translated during
 * construction, so a later language change does not reach a panel that already exists.
 */
#include "ui/mainwidget/devicePage/DKeyCalibrationExplainDia.h"

#include "DDataManager.h"
#include "QtLinguist.h"
#include "ui/widgets/appLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A stack page holding one frame with the given labels.
QWidget *explainPage(QStackedWidget *stack, const char *name, int spacing, const QList<QLabel *> &labels)
{
    // The page's index in the stack is the order of the calls, which the constructor and
    // shownLabel rely on.
    auto *page = new QWidget(stack);
    page->setObjectName(QLatin1String(name));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(spacing);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(page);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(spacing);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    for (QLabel *label : labels) {
        // The labels arrive without a parent; from here the frame owns and deletes them.
        label->setParent(frame);
        label->setWordWrap(true);
        frameLayout->addWidget(label);
    }
    pageLayout->addWidget(frame);
    stack->addWidget(page);
    return page;
}

// Translates each text by itself and joins them with line breaks, so every line is its own entry
// in the translation files. The context "QObject" has to match the one in the callers'
// QT_TRANSLATE_NOOP marks, or the lookup finds nothing and the English text stays.
QString lines(std::initializer_list<const char *> texts)
{
    QStringList translated;
    for (const char *text : texts)
        translated << QCoreApplication::translate("QObject", text);
    return translated.join(QLatin1Char('\n'));
}

} // namespace

DKeyCalibrationExplainDia::DKeyCalibrationExplainDia(int type, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DKeyCalibrationExplainDia"));
    resize(466, 243);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(5, 5, 5, 5);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);
    // Placeholder texts: label_3 reads "3.Explain", label_6 to label_9 just "Explain".
    for (int i = 1; i <= 9; ++i) {
        auto *label = new QLabel;
        label->setObjectName(QStringLiteral("label_%1").arg(i));
        label->setText(i <= 5 ? QCoreApplication::translate("DKeyCalibrationExplainDia", "%1.Explain").arg(i)
                              : QCoreApplication::translate("DKeyCalibrationExplainDia", "Explain"));
        m_labels << label;
    }
    // The list counts from 0 and the names from 1: at(5) is label_6, the only label on page_2.
    explainPage(m_stack, "page_1", 3, m_labels.mid(0, 5));
    explainPage(m_stack, "page_2", 6, {m_labels.at(5)});
    explainPage(m_stack, "page_3", 6, {m_labels.at(6)});
    explainPage(m_stack, "page_4", 6, {m_labels.at(7)});
    explainPage(m_stack, "page_5", 6, {m_labels.at(8)});
    m_labels.at(5)->setAlignment(Qt::AlignCenter);
    m_labels.at(6)->setAlignment(Qt::AlignCenter);
    m_labels.at(7)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labels.at(8)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Types outside 0 to 4 stay on this page, with label_9 still showing its placeholder.
    m_stack->setCurrentIndex(4);

    switch (type) {
    case 0: {
        // The steps follow the language in the user settings file.
        QSettings user(DDataManager::instance()->getUserConfigDir() + QStringLiteral("/DrovikConfig.ini"),
                       QSettings::IniFormat);
        // A file without the key gives -1, so that a missing choice is not read as language 0,
        // which toInt would return.
        const int language = user.contains(QStringLiteral("Language/selectLanguageIndex"))
                                 ? user.value(QStringLiteral("Language/selectLanguageIndex")).toInt()
                                 : -1;
        m_stack->setCurrentIndex(4);
        // Japanese shows the translation of the first string alone; the other languages get five
        // lines.
        if (language == QtLinguist::Japanese)
            m_labels.at(8)->setText(QObject::tr("1.Into key calibration mode first;"));
        else
            m_labels.at(8)->setText(lines({QT_TRANSLATE_NOOP("QObject", "1.Into key calibration mode first;"), QT_TRANSLATE_NOOP("QObject", "2.Select one key;"), QT_TRANSLATE_NOOP("QObject", "3.Clicked \"Start calibration\";"), QT_TRANSLATE_NOOP("QObject", "4.Press the selected key;"), QT_TRANSLATE_NOOP("QObject", "5.Return key calibration results;")}));
        break;
    }
    case 1:
        m_stack->setCurrentIndex(1);
        m_labels.at(5)->setText(
            lines({QT_TRANSLATE_NOOP("QObject", "When enabled, the quick trigger will only terminate when you completely release the button."), QT_TRANSLATE_NOOP("QObject", "When disabled, the key is released until the axis triggers the travel and terminates the quick "
                   "trigger.")}));
        break;
    case 2:
        m_stack->setCurrentIndex(2);
        m_labels.at(6)->setText(QObject::tr("Set the required press key duration for triggering."));
        break;
    case 3:
        m_stack->setCurrentIndex(3);
        m_labels.at(7)->setText(
            QObject::tr("When all keys calibration is enabled, please press all keys to complete the calibration."));
        break;
    case 4:
        // Shares page_4 and label_8 with type 3; only the text differs.
        m_stack->setCurrentIndex(3);
        m_labels.at(7)->setText(lines({QT_TRANSLATE_NOOP("QObject", "1.Click the \"Start calibration\" button;"), QT_TRANSLATE_NOOP("QObject", "2.Press the keys that needs to be calibrated (Touch the bottom);"), QT_TRANSLATE_NOOP("QObject", "3.Wait for the corresponding key to become selecked, and the key calibration "
                                       "is complete;"), QT_TRANSLATE_NOOP("QObject", "4.Click the \"Stop calibration\" button.")}));
        break;
    default:
        break;
    }

    // Set on the panel, the colour rule reaches the labels on all pages, hidden ones included; the
    // font is given to each label.
    setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(AppLook::colors().TextDefaultColor));
    QFont font = AppLook::font(AppLook::NormalFont);
    font.setPointSize(10);
    for (QLabel *label : qAsConst(m_labels))
        label->setFont(font);
}

// Page index plus 4 is the label's place in the list: page 1 gives at(5), page 3 gives at(7).
// Index 4 falls to the default, label_9. A page added or moved in the constructor needs its case
// changed here.
QLabel *DKeyCalibrationExplainDia::shownLabel() const
{
    switch (m_stack->currentIndex()) {
    case 1: return m_labels.at(5);
    case 2: return m_labels.at(6);
    case 3: return m_labels.at(7);
    default: return m_labels.at(8);
    }
}
