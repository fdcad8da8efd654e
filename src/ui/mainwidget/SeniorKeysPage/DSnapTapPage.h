#pragma once
// The Snap Tap editor, hosted by the main window as a dialog. For now only
// what the main window uses of it; the editor comes with its own change.

#include <QDialog>

class DSnapTapPage : public QDialog
{
    Q_OBJECT

public:
    explicit DSnapTapPage(QWidget *parent = nullptr);
    ~DSnapTapPage() override;

    // Ends the saving state: 1 saved to the keyboard, 0 failed.
    void showQzapSaveResult(int ok);

signals:
    void sigSnapTapPageClose();
    void sigQzapDataSaveToDevice();
};
