#include "ui/mainwidget/devicePage/DHardwareSensingInfoView.h"

#include "DDataManager.h"

#include <QLabel>
#include <QVBoxLayout>

DHardwareSensingInfoView::DHardwareSensingInfoView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DHardwareSensingInfoView"));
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
    refreshValues();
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
    const char *names[kRows] = {"CPU Temperature", "CPU Load", "CPU Clock",
                                "GPU Temperature", "GPU Load", "GPU Clock"};
    for (int i = 0; i < kRows; ++i)
        m_names[i]->setText(QObject::tr(names[i]));
}

void DHardwareSensingInfoView::refreshValues()
{
    const pcSensorInfo info = DDataManager::instance()->getPcSensorInfo();
    const int values[kRows] = {info.cpuTemperature, info.cpuUsage, info.cpuClock,
                               info.gpuTemperature, info.gpuUsage, info.gpuClock};
    const char *units[kRows] = {" °C", " %", " MHz", " °C", " %", " MHz"};
    // A value that did not change is not drawn again.
    for (int i = 0; i < kRows; ++i) {
        const QString text = QString::number(values[i]) + QString::fromUtf8(units[i]);
        if (m_values[i]->text() != text)
            m_values[i]->setText(text);
    }
}
