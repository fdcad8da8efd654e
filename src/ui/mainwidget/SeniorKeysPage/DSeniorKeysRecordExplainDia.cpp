/*
 * Shows the help text for one topic, picked by a number when the widget is made. The constructor
 * builds a stack of six pages, some with a wrapped label and some blank, then switches to the page
 * of the topic and fills its label. Colour and font are applied last, to the labels of all text
 * pages. Page indexes follow the order of creation and differ from the topic numbers.
 */
#include "ui/mainwidget/SeniorKeysPage/DSeniorKeysRecordExplainDia.h"

#include "ui/mainwidget/devicePage/FormBuilding.h"
#include "ui/widgets/appLook.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace formBuilding;

// The topic is used only here and not stored, so showing another one means making a new widget.
// Topics map to pages as 1 to 0, 2 to 1, 3 to 2 and 6 to 3.
DSeniorKeysRecordExplainDia::DSeniorKeysRecordExplainDia(int topic, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DSeniorKeysRecordExplainDia"));
    setWindowTitle(QStringLiteral("DSeniorKeysRecordExplainDia"));
    resize(472, 274);
    auto *layout = box<QVBoxLayout>(this, "verticalLayout", 6, 3, 3, 3, 3);
    m_stack = make<QStackedWidget>(this, "stackedWidget");
    layout->addWidget(m_stack);
    // Appends one page and, if a label pointer is given, a label that fills it. The label is
    // written back through the pointer to the member, which is why callers pass the address of the
    // field.
    const auto page = [this](const char *name, const char *layoutName, const char *labelName, QLabel **label) {
        auto *p = make<QWidget>(nullptr, name);
        // A null label means a blank page; the layout name is then not read and may be null as
        // well.
        if (label) {
            auto *l = box<QVBoxLayout>(p, layoutName, 6, 6, 6, 6, 6);
            *label = make<QLabel>(p, labelName);
            (*label)->setWordWrap(true);
            l->addWidget(*label);
        }
        // The stack takes ownership of the parentless page here, and the page gets the next free
        // index.
        m_stack->addWidget(p);
    };
    page("page_Explain01", "verticalLayout_2", "label_KeyRecordExplain", &m_keyRecord);
    page("page_Explain02", "verticalLayout_3", "label_DksMtTglExplain", &m_types);
    // Blank pages still count: this one holds index 2, so removing it would shift the snap-tap
    // page from 3 to 2.
    page("page_Explain03", nullptr, nullptr, nullptr);
    page("page_Explain06", "verticalLayout_4", "label_SnapTapModleExplain", &m_snapTap);
    page("page_Explain07", nullptr, nullptr, nullptr);
    page("page_Explain08", nullptr, nullptr, nullptr);
    m_types->setText(QStringLiteral("TextLabel"));
    m_snapTap->setText(QStringLiteral("TextLabel"));
    // Case 6 below relies on this, as it sets only the text and not the index.
    m_stack->setCurrentIndex(3);

    const QString single =
        tr("When \"Single Key\" is selected, simply click a certain key to complete key configuration;");
    const QString combination =
        tr("When \"Key Combination\" is selected, at least one combination key and one other key need to be "
           "selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;");
    switch (topic) {
    case 1:
        m_stack->setCurrentIndex(0);
        m_keyRecord->setText(single + QLatin1Char('\n') + combination);
        break;
    case 2:
        m_stack->setCurrentIndex(1);
        // The type names and line breaks stay outside tr(), so they read the same in each language
        // and only the sentences are translated.
        m_types->setText(
            QStringLiteral("DKS:\n")
            + tr("The key can achieve four functions: 1 to 4 functions can be bound according to four different "
                 "pressing degrees.")
            + QStringLiteral("\nMT:\n")
            + tr("The key have two functions: holding down the key is one type, and clicking the key is one type.")
            + QStringLiteral("\nTGL:\n") + tr("Click this key to switch continuous triggering on or off."));
        break;
    case 3:
        m_stack->setCurrentIndex(2);
        break;
    case 6: {
        // The position in the array is the mode number printed above the sentence, so the order
        // must not change.
        const QString modes[4] = {
            tr("When both KEY1 and KEY2 are triggered, the button that triggers first is cleared."),
            tr("When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and "
               "KEY2 trigger normally."),
            tr("When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and "
               "KEY2 trigger normally."),
            tr("When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared."),
        };
        QString text;
        // For mode 2 this appends a line break, "Model2:", another break and modes[2]. The
        // sentence is added after arg() has run, so a percent sign in a translation would not be
        // taken for a placeholder.
        for (int mode = 0; mode < 4; ++mode)
            text += QStringLiteral("\n%1:\n").arg(QObject::tr("Model%1").arg(mode)) + modes[mode];
        m_snapTap->setText(text);
        break;
    }
    default:
        break;
    }
    // The colour is read once, at construction, and must be text that fits inside rgb(), such as
    // "10, 20, 30". A theme change later does not reach a widget already made.
    setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(AppLook::colors().TextDefaultColor));
    QFont font = AppLook::font(AppLook::NormalFont);
    // Changes the local copy only; the look's shared font keeps its size.
    font.setPointSize(10);
    // These three are set by the page calls above, so none is null here; the blank pages have no
    // label to style.
    for (QLabel *label : {m_keyRecord, m_types, m_snapTap})
        label->setFont(font);
}

DSeniorKeysRecordExplainDia::~DSeniorKeysRecordExplainDia() = default;
