#pragma once
// The colour dialog of the hardware-sensing effect: one of its four colours
// (the background, or the colour of the low, middle or high range) set with
// three sliders for red, green and blue, read from and saved into the
// current profile. The main window opens it for the lighting page; when it
// closes with Save the page reads the colour back.

#include "drovikSdkTypes.h"
#include "drovikSdkXmlRecords.h"

#include <QByteArray>
#include <QDialog>

class LightProfileStore;

namespace Ui {
class DParameterConfigDia;
}

class DParameterConfigDia : public QDialog
{
    Q_OBJECT

public:
    // profileFile, profileIndex: the keyboard's profile whose colours the
    // dialog reads and stores, even if another keyboard is shown meanwhile.
    DParameterConfigDia(const QString &profileFile, int profileIndex, QWidget *parent = nullptr);
    ~DParameterConfigDia() override;

    // 0 background, 1 low, 2 middle, 3 high range colour.
    void loadColorConfig(int typeIndex);

signals:
    // 0 saved, 1 cancelled (or nothing could be saved), 2 closed.
    void sigTheParameterConfigDiaClose(int closeType);

public slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_SliderRed_valueChanged(int unused);
    // Escape and a close from the window system end the dialog as Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyTheme();
    void finish(int closeType);

    Ui::DParameterConfigDia *ui;
    int m_typeIndex = 0;
    int m_profileIndex = 1;
    LightProfileStore *m_store = nullptr; // the current profile file when opened
    hardwareSensingInfoData m_sensing{};
    colorInfoData m_light{};
    // Whether the colour was read from the profile: only then is there a
    // whole record to save.
    bool m_loaded = false;
    bool m_finished = false;
};
