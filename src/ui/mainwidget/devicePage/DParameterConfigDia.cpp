/*
 * Shows a small frameless dialog that edits one colour of the hardware-sensing effect and writes
 * it back into the profile it was opened for. loadColorConfig() has to run after construction: it
 * picks the colour, keeps the whole record it came from and sets the sliders, whose change signal
 * refreshes the numbers and the preview. Save puts the slider values into that record and stores
 * it; without a loaded record it stores nothing. The ways of ending the dialog lead to one signal
 * with a result code, and m_finished keeps that signal from going out twice.
 */
#include "ui/mainwidget/devicePage/DParameterConfigDia.h"
#include "ui_DParameterConfigDia.h"

#include "deviceBase/storeArgs.h"
#include "lightSettings/LightProfileStore.h"
#include "ui/widgets/titleBarNames.h"
#include "ui/widgets/themeColor.h"
#include "ui/widgets/appLook.h"

#include <QCloseEvent>
#include <QDebug>

namespace {

constexpr int kBackground = 0;
constexpr int kHardwareSensing = 102;

// The range colour of a sensing record that a colour type edits.
int *rangeColour(hardwareSensingInfoData *record, int type)
{
    // Callers use the result as [0], [1] and [2], so the record must keep red, green and blue next
    // to each other in that order. Type 0, the background, lives in the light record and gets null
    // here, as does an unknown type.
    switch (type) {
    case 1:
        return &record->normalColorR;
    case 2:
        return &record->orangeColorR;
    case 3:
        return &record->redColorR;
    default:
        return nullptr;
    }
}

} // namespace

DParameterConfigDia::DParameterConfigDia(const QString &profileFile, int profileIndex, QWidget *parent)
    : QDialog(parent), ui(new Ui::DParameterConfigDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // The dialog is deleted once it has closed, so its opener must not use a plain pointer to it
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets what lies behind the dialog show at the corners, outside the frame's 12px radius.
    setAttribute(Qt::WA_TranslucentBackground);
    for (QSlider *slider : {ui->SliderRed, ui->SliderGreen, ui->SliderBlue})
        connect(slider, &QSlider::valueChanged, this, &DParameterConfigDia::on_SliderRed_valueChanged);
    ui->label_Title->setText(QObject::tr("Parameter Config"));
    ui->label_6->setText(QObject::tr("Color"));
    ui->pushButton_Save->setText(QObject::tr("Save"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
    titleBarNames::apply(this, ui->label_Title, ui->pushButton_Close);
    ui->SliderRed->setAccessibleName(QObject::tr("Red"));
    ui->SliderGreen->setAccessibleName(QObject::tr("Green"));
    ui->SliderBlue->setAccessibleName(QObject::tr("Blue"));

    m_profileIndex = profileIndex;
    const QByteArray file = storeArgs::local(profileFile);
    // The lambda outlives this constructor, so it holds its own copy of the file name. The store
    // is a child of the dialog and goes with it.
    m_store = new LightProfileStore([file] { return file; }, this);
    applyTheme();
}

DParameterConfigDia::~DParameterConfigDia()
{
    delete ui;
}

void DParameterConfigDia::applyTheme()
{
    QFont font = AppLook::font(AppLook::NormalFont);
    const themeColorInfo t = AppLook::colors();
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border: 1px solid rgb(%1); background-color: rgb(%2); border-radius: 12px;}")
            .arg(t.TextCheckedColor, t.SettingsBgColor));
    ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border: none; "
                                                  "border-bottom: 3px solid rgb(%2); border-top-left-radius: 12px; "
                                                  "border-top-right-radius: 12px;}")
                                       .arg(t.SettingsTitleColorStart, t.SettingsBorderColor));
    ui->label_Title->setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(t.TextCheckedColor));
    QFont title = font;
    title.setPointSize(13);
    ui->label_Title->setFont(title);
    QFont text = font;
    text.setPointSize(12);
    for (QLabel *label : {ui->label_6, ui->label_7, ui->label_8, ui->label_9, ui->label_Red, ui->label_Green,
                          ui->label_Blue}) {
        label->setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(t.TextDefaultColor));
        label->setFont(text);
    }
    ui->frame_11->setStyleSheet(
        QStringLiteral("QFrame#frame_11{border: none; border-bottom: 1px solid rgb(%1);}").arg(t.SettingsBorderColor));
    // Values go by marker number, not by place in the text: %4 is the fourth value,
    // TextDefaultColor, though it stands before %3. The alpha of 0 makes the hover and pressed
    // backgrounds transparent, so the border colour shows the state.
    const QString button =
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2); "
                       "color: rgb(%4); font: 75 10pt \"%6\";}"
                       "QPushButton:hover{background-color: rgba(%3, 0); border: 2px solid rgb(%5);}"
                       "QPushButton:pressed{color: rgb(%5); background-color: rgba(%3, 0); border: 2px solid rgb(%5);}")
            .arg(t.SettingsControlBorderColor, t.SettingsControlDefaultColor, t.SettingsControlHoverBgColor,
                 t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
    ui->pushButton_Save->setStyleSheet(button);
    ui->pushButton_Cancel->setStyleSheet(button);
    // The handle is 16px high on a groove of 6px; the margins of -5px let it stand out above and
    // below, 5 + 6 + 5 = 16.
    const QString slider =
        QStringLiteral("QSlider{background: %1; border-radius: 8px;}"
                       "QSlider::add-page:horizontal{background: rgb(%2); border-radius: 3px;}"
                       "QSlider::sub-page:horizontal{}"
                       "QSlider::groove:horizontal{background: rgb(%3); height: 6px; border-radius: 3px;}"
                       "QSlider::handle:horizontal{border-image: url(:images/publicIco/radioSel.png); width: 16px; "
                       "height: 16px; margin: -5px 0px -5px 0px;}")
            .arg(ThemeColor::css(t.SettingsBgColor), t.SettingsControlBorderColor, t.TextCheckedColor);
    for (QSlider *s : {ui->SliderRed, ui->SliderGreen, ui->SliderBlue})
        s->setStyleSheet(slider);
}

void DParameterConfigDia::loadColorConfig(int typeIndex)
{
    m_typeIndex = typeIndex;
    // -1 marks a part that was not read, and its slider stays where it is. 0 is a real colour
    // value, hence the test for >= 0 below.
    int colour[3] = {-1, -1, -1};
    if (typeIndex == kBackground) {
        m_loaded = m_store->readLightRecord(m_profileIndex, 0, kHardwareSensing, &m_light);
        if (m_loaded) {
            colour[0] = m_light.color2R;
            colour[1] = m_light.color2G;
            colour[2] = m_light.color2B;
        }
    } else {
        m_loaded = m_store->readHardwareSensing(m_profileIndex, &m_sensing);
        if (const int *rgb = m_loaded ? rangeColour(&m_sensing, typeIndex) : nullptr) {
            colour[0] = rgb[0];
            colour[1] = rgb[1];
            colour[2] = rgb[2];
        }
    }
    if (!m_loaded)
        qDebug() << "The hardware-sensing colour" << typeIndex << "is not in profile" << m_profileIndex;
    QSlider *sliders[3] = {ui->SliderRed, ui->SliderGreen, ui->SliderBlue};
    for (int i = 0; i < 3; ++i) {
        if (colour[i] >= 0)
            sliders[i]->setValue(colour[i]);
    }
}

// Serves all three sliders. The argument tells a value but not which slider sent it, so the three
// are read anew. With 255, 143 and 31 the preview gets rgb(255, 143, 31).
void DParameterConfigDia::on_SliderRed_valueChanged(int unused)
{
    Q_UNUSED(unused)
    const int r = ui->SliderRed->value();
    const int g = ui->SliderGreen->value();
    const int b = ui->SliderBlue->value();
    ui->label_Red->setText(QString::number(r));
    ui->label_Green->setText(QString::number(g));
    ui->label_Blue->setText(QString::number(b));
    ui->label_ColorShow->setStyleSheet(
        QStringLiteral("QLabel#label_ColorShow{background-color: rgb(%1, %2, %3); border-radius: 6px;}")
            .arg(r)
            .arg(g)
            .arg(b));
}

void DParameterConfigDia::on_pushButton_Save_clicked()
{
    const int r = ui->SliderRed->value();
    const int g = ui->SliderGreen->value();
    const int b = ui->SliderBlue->value();
    bool stored = false;
    // Saving writes a whole record. Without one read from the profile, the fields this dialog does
    // not show would be overwritten with values that never came from there.
    if (!m_loaded) {
        qDebug() << "Nothing was read for hardware-sensing colour" << m_typeIndex << "; nothing is saved";
    } else if (m_typeIndex == kBackground) {
        m_light.color2R = r;
        m_light.color2G = g;
        m_light.color2B = b;
        stored = m_store->storeLightRecord(m_profileIndex, m_light) == LightProfileStore::Outcome::Stored;
    } else {
        // The new colour goes into a copy, so m_sensing stays as it was read. For type 2 only
        // orangeColorR and the two numbers after it change.
        hardwareSensingInfoData copy = m_sensing;
        if (int *rgb = rangeColour(&copy, m_typeIndex)) {
            rgb[0] = r;
            rgb[1] = g;
            rgb[2] = b;
        }
        stored = m_store->storeHardwareSensing(m_profileIndex, copy) == LightProfileStore::Outcome::Stored;
    }
    if (m_loaded && !stored)
        qDebug() << "The hardware-sensing colour" << m_typeIndex << "could not be saved";
    // The lighting page reads the colour again only when it was saved.
    finish(stored ? 0 : 1);
}

void DParameterConfigDia::on_pushButton_Cancel_clicked()
{
    finish(1);
}

void DParameterConfigDia::on_pushButton_Close_clicked()
{
    finish(2);
}

// QDialog calls this for Escape. Going through finish() sends the dialog's own signal, which the
// base version knows nothing of.
void DParameterConfigDia::reject()
{
    finish(1);
}

void DParameterConfigDia::closeEvent(QCloseEvent *event)
{
    // Closed by the window system or close(): as Cancel.
    if (!m_finished) {
        m_finished = true;
        emit sigTheParameterConfigDiaClose(1);
    }
    // Not QDialog's handler, which would go through reject() again.
    QWidget::closeEvent(event);
}

// Code 0 ends the dialog as Accepted, 1 and 2 as Rejected. The flag is set before the signal, so a
// receiver that closes the dialog from its handler causes no second signal.
void DParameterConfigDia::finish(int closeType)
{
    if (m_finished)
        return;
    m_finished = true;
    emit sigTheParameterConfigDiaClose(closeType);
    done(closeType == 0 ? QDialog::Accepted : QDialog::Rejected);
}
