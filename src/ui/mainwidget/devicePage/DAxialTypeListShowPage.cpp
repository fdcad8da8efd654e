/*
 * Shows switch types as tiles and turns a press on one into a request to the data manager.
 * loadAxialTypeList() filters the ids, creates a tile for each known one and has setAxialType()
 * fill it from the switch-type table. The tile keeps the id and travel it got then, and
 * mousePressEvent() sends those two without reading the table again. Tiles are child widgets of
 * the page, so Qt deletes them with it, and items() finds them through the same relation.
 */
#include "ui/mainwidget/devicePage/DAxialTypeListShowPage.h"

#include "DDataManager.h"
#include "QtLinguist.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/appLook.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The parent owns the frame. The object name matters to style sheets: the tile's border rule finds
// its outer frame by the name "frame".
QFrame *styledFrame(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// The names of the twenty switch types, translated in the general context.
const char *const kTypeNames[20] = {
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 1"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 2"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 3"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 4"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 5"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 6"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 7"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 8"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 9"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 10"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 11"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 12"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 13"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 14"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 15"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 16"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 17"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 18"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 19"),
    QT_TRANSLATE_NOOP("QObject", "Magnetic Switch 20"),
};

} // namespace

DAxialTypeListShowItem::DAxialTypeListShowItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DAxialTypeListShowItem"));
    resize(205, 71);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(3);
    outer->setContentsMargins(3, 3, 3, 3);
    m_frame = styledFrame(this, "frame");
    outer->addWidget(m_frame);
    auto *column = new QVBoxLayout(m_frame);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(2, 4, 2, 4);

    QFrame *top = styledFrame(m_frame, "frame_2");
    auto *topRow = new QHBoxLayout(top);
    topRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    topRow->setSpacing(6);
    topRow->setContentsMargins(9, 0, 9, 0);
    // This spacer and its twin after the chip expand equally, which keeps code and chip centred as
    // a pair.
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_code = new QLabel(QStringLiteral("KEY1"), top);
    m_code->setObjectName(QStringLiteral("label_AxialName"));
    m_code->setAlignment(Qt::AlignCenter);
    topRow->addWidget(m_code);
    m_chip = new QLabel(top);
    m_chip->setObjectName(QStringLiteral("label_ColorShow"));
    m_chip->setFixedSize(20, 20);
    m_chip->setStyleSheet(QStringLiteral("background-color: rgb(35, 163, 28);"));
    topRow->addWidget(m_chip);
    topRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    QFrame *bottom = styledFrame(m_frame, "frame_3");
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    bottomRow->setSpacing(0);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    m_name = new QLabel(QCoreApplication::translate("DAxialTypeListShowItem", "Magnetic Switch"), bottom);
    m_name->setObjectName(QStringLiteral("label_AxialNameFull"));
    m_name->setAlignment(Qt::AlignCenter);
    bottomRow->addWidget(m_name);
    column->addWidget(top);
    column->addWidget(bottom);

    const themeColorInfo t = AppLook::colors();
    // The rule names #frame because frame_2, frame_3 and the labels are QFrames too and would
    // otherwise get a border of their own.
    m_frame->setStyleSheet(QStringLiteral("QFrame#frame{ border: 2px solid rgb(%1); border-radius:8px; }"
                                          "QFrame#frame:hover{ border: 2px solid rgb(%2); border-radius:8px; }")
                               .arg(t.DeviceBorderColor, t.TextCheckedColor));
    QFont font = AppLook::font(AppLook::NormalFont);
    font.setPointSize(10);
    for (QLabel *label : {m_code, m_name}) {
        label->setStyleSheet(QStringLiteral(" QLabel{ color: rgb(%1); }\t").arg(t.TextDefaultColor));
        label->setFont(font);
    }
}

// Fills the tile for one type and can be called again to show another. An id outside 1 to 20 is
// not looked up: the tile then shows the fallback code and colour with travel 0, yet keeps the id
// it was given.
void DAxialTypeListShowItem::setAxialType(int typeId)
{
    QString colour = QStringLiteral("255,0,0");
    int travel = 0;
    QString code = QStringLiteral("SWA01");
    DDataManager *data = DDataManager::instance();
    if (isKnownType(typeId)) {
        const switchAxisInfo row = data->getSwitchAxisInfo(typeId);
        colour = row.colorText;
        travel = row.travel;
        code = row.code;
    }
    m_code->setText(code);
    m_chip->setStyleSheet(QStringLiteral("QLabel{\tbackground-color: rgb(%1);  border-radius:4px;}").arg(colour));
    m_typeId = typeId;
    m_travel = travel;
    const int language = AppLook::language();
    // The numbered name is used for these three languages. In another one the tiles share the same
    // untranslated text and differ by code and colour.
    const bool named = language == QtLinguist::Zh_SM || language == QtLinguist::Zh_TR || language == QtLinguist::English;
    // Ids start at 1 and the array at 0, so id 20 reads kTypeNames[19]. The isKnownType() test
    // keeps the index inside the twenty entries.
    if (named && isKnownType(typeId))
        m_name->setText(QCoreApplication::translate("QObject", kTypeNames[typeId - 1]));
    else
        m_name->setText(QStringLiteral("Magnetic Switch"));
}

// The base handler is not called: it would ignore the event, and Qt would then offer it to the
// parent. Before setAxialType() has run, both values sent are 0.
void DAxialTypeListShowItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event) // any button; the press stays with the tile
    DDataManager::instance()->sendMagneticSwitchKeysAxialType(m_typeId, m_travel);
}

DAxialTypeListShowPage::DAxialTypeListShowPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DAxialTypeListShowPage"));
    resize(965, 245);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    m_flowLayout->setContentsMargins(25, 3, 0, 0);
}

// Appends tiles in the order of the ids and leaves existing ones in place; an id listed twice gets
// two tiles. Of the ids 0, 3 and 21, just 3 gets one.
void DAxialTypeListShowPage::loadAxialTypeList(const QList<int> &types)
{
    for (int id : types) {
        if (!DAxialTypeListShowItem::isKnownType(id)) {
            qDebug() << "Switch-type list: the keyboard reports type" << id << "which the switch-type table lacks; left out";
            continue;
        }
        auto *item = new DAxialTypeListShowItem(this);
        item->setFixedSize(210, 67);
        item->setAxialType(id);
        m_flowLayout->addWidget(item);
    }
}

// Reads the tiles from the page's direct children, so no separate list has to be kept in step.
QList<DAxialTypeListShowItem *> DAxialTypeListShowPage::items() const
{
    return findChildren<DAxialTypeListShowItem *>(QString(), Qt::FindDirectChildrenOnly);
}
