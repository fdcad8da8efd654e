#pragma once
// The panel that carries the soft keyboard under the title "Virtual
// Keyboard". The remap and key-combination pages show it in an arrow bubble
// so that the user can pick a key by clicking it.

#include <QWidget>

class DSoftKeyboardPage;

namespace Ui {
class DVirtualKeyboardTool;
}

class DVirtualKeyboardTool : public QWidget
{
    Q_OBJECT
public:
    // mode 0: normal (remap page); 1: key combination.
    DVirtualKeyboardTool(int mode, QWidget *parent = nullptr);
    ~DVirtualKeyboardTool() override;

    void updateLanguage();
    void updateTheme();
    void setMultiSelectEnabled(bool enabled);
    void resetUnmarkedKey(int code);
    void clearMarkedKeys();

    DSoftKeyboardPage *softKeyboard() const { return m_softKeyboard; }
    QString titleText() const;

signals:
    void sigSoftKeyboardClicked_VirtualKB(int code);

public slots:
    void onSoftKeyboardClicked(int code, QString name);

private:
    Ui::DVirtualKeyboardTool *ui;
    DSoftKeyboardPage *m_softKeyboard = nullptr;
};
