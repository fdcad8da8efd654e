#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"

#include "DDataManager.h"

#include <QLabel>
#include <QVBoxLayout>

DHardwareSensingInfoView::DHardwareSensingInfoView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DHardwareSensingInfoView"));
    // It only shows values: clicks go to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (int i = 0; i < kRows; ++i) {
        m_names[i] = new QLabel(this);
        m_values[i] = new QLabel(this);
        m_names[i]->setWordWrap(true);
        layout->addWidget(m_names[i]);
        layout->addWidget(m_values[i]);
    }
    layout->addStretch();
    updateLanguageTexts();
    connect(DDataManager::instance(), &DDataManager::sigGetPcHardwareSensingInfoOk, this,
            &DHardwareSensingInfoView::refreshValues);
}

DHardwareSensingInfoView::~DHardwareSensingInfoView()
{
    DDataManager::instance()->setSensorReadingWanted(this, false);
}

void DHardwareSensingInfoView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    DDataManager::instance()->setSensorReadingWanted(this, true);
}

void DHardwareSensingInfoView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    DDataManager::instance()->setSensorReadingWanted(this, false);
}

void DHardwareSensingInfoView::updateLanguageTexts()
{
    static const char *const names[kRows] = {
        QT_TRANSLATE_NOOP("QObject", "CPU Temperature"), QT_TRANSLATE_NOOP("QObject", "CPU Load"),
        QT_TRANSLATE_NOOP("QObject", "CPU Clock"),       QT_TRANSLATE_NOOP("QObject", "GPU Temperature"),
        QT_TRANSLATE_NOOP("QObject", "GPU Load"),        QT_TRANSLATE_NOOP("QObject", "GPU Clock")};
    for (int i = 0; i < kRows; ++i)
        m_names[i]->setText(QObject::tr(names[i]));
    refreshValues();
}

void DHardwareSensingInfoView::refreshValues()
{
    const pcSensorInfo info = DDataManager::instance()->getPcSensorInfo();
    const pcSensorFound found = DDataManager::instance()->getPcSensorFound();
    const int values[kRows] = {info.cpuTemperature, info.cpuUsage, info.cpuClock,
                               info.gpuTemperature, info.gpuUsage, info.gpuClock};
    const bool known[kRows] = {found.cpuTemperature, found.cpuUsage,
                               found.cpuClock, found.gpuTemperature, found.gpuUsage, found.gpuClock};
    const char *units[kRows] = {" °C", " %", " MHz", " °C", " %", " MHz"};
    // A value this computer does not report is no zero; a value that did
    // not change is not drawn again.
    for (int i = 0; i < kRows; ++i) {
        const QString text = known[i] ? QString::number(values[i]) + QString::fromUtf8(units[i]) : tr("unavailable");
        if (m_values[i]->text() != text)
            m_values[i]->setText(text);
    }
}
