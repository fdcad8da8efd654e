/*
 * Shows firmware texts as a scrolling list that fills itself once by a timer after the dialog is
 * built. The timer's slot gathers a map of line text to date text and hands it to
 * addFirmwareItems, which empties the list and makes one item widget per entry. The layout ends in
 * a stretching spacer that keeps the lines at the top; clearing, adding and listing all count on
 * it staying last.
 */
#include "ui/mainwidget/devicePage/UpdateFirmware/DFirwareInfoShow.h"

#include "deviceDiscovery/firmwareInfoList.h"
#include "ui/widgets/appLook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DFirwareInfoItem"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 5, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto *lines = new QVBoxLayout(frame);
    lines->setSpacing(3);
    lines->setContentsMargins(9, 0, 9, 3);
    label_HidInfo = new QLabel(frame);
    label_HidInfo->setObjectName(QStringLiteral("label_HidInfo"));
    label_DataTimeInfo = new QLabel(frame);
    label_DataTimeInfo->setObjectName(QStringLiteral("label_DataTimeInfo"));
    for (QLabel *label : {label_HidInfo, label_DataTimeInfo}) {
        label->setTextFormat(Qt::PlainText); // texts from the keyboard
        lines->addWidget(label);
    }
    outer->addWidget(frame);
    const QString look = QStringLiteral("color:rgb(180,180,180); font:75 12pt \"%1\";")
                             .arg(AppLook::colors().TextFont);
    label_HidInfo->setStyleSheet(look);
    label_DataTimeInfo->setStyleSheet(look);
    // The rule names the frame because a QLabel is a QFrame too: a plain QFrame rule would draw
    // the line under both labels as well.
    frame->setStyleSheet(QStringLiteral("QFrame#frame{border:none; border-bottom:1px solid rgb(50,50,50);}"));
}

void DFirwareInfoItem::setFirmwareInfo(QString lineText, QString dateText)
{
    // Only the first dash counts: "A-B-C" is shown as "B-C", and a text that ends at its first
    // dash is shown empty.
    const int dash = lineText.indexOf(QLatin1Char('-'));
    label_HidInfo->setText(dash >= 0 ? lineText.mid(dash + 1) : lineText);
    label_DataTimeInfo->setText(dateText);
}

QString DFirwareInfoItem::infoText() const
{
    return label_HidInfo->text();
}

QString DFirwareInfoItem::dateText() const
{
    return label_DataTimeInfo->text();
}

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DFirwareInfoShow"));
    setWindowTitle(QObject::tr("Firmware Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(350, 370);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame_2 = new QFrame(this);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    auto *holder = new QVBoxLayout(frame_2);
    holder->setSpacing(6);
    holder->setContentsMargins(0, 0, 0, 0);
    auto *widget_4 = new QWidget(frame_2);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    widget_4->setMinimumWidth(300);
    auto *scrollHolder = new QVBoxLayout(widget_4);
    scrollHolder->setSpacing(0);
    scrollHolder->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea_2 = new QScrollArea(widget_4);
    scrollArea_2->setObjectName(QStringLiteral("scrollArea_2"));
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_2->setWidgetResizable(true);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    scrollAreaWidgetContents_2 = new QWidget();
    scrollAreaWidgetContents_2->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    m_itemsLayout = new QVBoxLayout(scrollAreaWidgetContents_2);
    m_itemsLayout->setObjectName(QStringLiteral("verticalLayout_17"));
    m_itemsLayout->setSpacing(0);
    m_itemsLayout->setContentsMargins(0, 0, 0, 0);
    // This spacer must stay the last entry of the layout: it takes up the free height below the
    // lines.
    m_itemsLayout->addItem(new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    scrollHolder->addWidget(scrollArea_2);
    holder->addWidget(widget_4);
    outer->addWidget(frame_2);

    const themeColorInfo t = AppLook::colors();
    frame_2->setStyleSheet(
        QStringLiteral("QFrame#frame_2{border:none; border-top:2px solid rgb(%1);}").arg(t.SettingsBorderColor));
    scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color:rgb(%1);}").arg(t.SettingsBgColor));

    // The timer is tied to the dialog, so nothing is loaded if the dialog is destroyed first.
    // Lines added before it fires are replaced by the loaded ones.
    QTimer::singleShot(kLoadDelayMs, this, &DFirwareInfoShow::onLoadingFirmwareInfo);
}

DFirwareInfoShow::~DFirwareInfoShow() = default;

QMap<QString, QString> DFirwareInfoShow::gatherFirmwareInfo()
{
    return firmwareInfoList::connectedKeyboards();
}

void DFirwareInfoShow::onLoadingFirmwareInfo()
{
    // Runs in the dialog's own thread, so the window does not react until the keyboards have been
    // read.
    addFirmwareItems(gatherFirmwareInfo());
}

void DFirwareInfoShow::clearFirmwareItems()
{
    // Stops at one entry to leave the spacer. Taking an entry out of the layout does not delete
    // its widget, so the widget and the layout item are released separately. The widget is hidden
    // at once because deleteLater waits for the event loop, and the old line would otherwise still
    // be seen among the new ones.
    while (m_itemsLayout->count() > 1) {
        QLayoutItem *item = m_itemsLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void DFirwareInfoShow::addFirmwareItems(QMap<QString, QString> items)
{
    clearFirmwareItems();
    // The map is sorted by its whole key, including the part before the dash that the line does
    // not show.
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        auto *item = new DFirwareInfoItem(scrollAreaWidgetContents_2);
        item->setFirmwareInfo(it.key(), it.value());
        // Goes in just before the spacer: with two lines present the count is 3, and the new line
        // gets index 2.
        m_itemsLayout->insertWidget(m_itemsLayout->count() - 1, item);
    }
}

QList<DFirwareInfoItem *> DFirwareInfoShow::items() const
{
    QList<DFirwareInfoItem *> list;
    for (int i = 0; i < m_itemsLayout->count(); ++i) {
        // The spacer has no widget, so the cast gives null and it is left out; the rest come in
        // order from the top.
        auto *item = qobject_cast<DFirwareInfoItem *>(m_itemsLayout->itemAt(i)->widget());
        if (item)
            list.append(item);
    }
    return list;
}
