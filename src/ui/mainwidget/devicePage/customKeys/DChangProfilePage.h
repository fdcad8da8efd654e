#pragma once
// Binds the chosen key to a profile switch (binding type 7): pressing the
// key makes the keyboard ask the computer to switch to that profile of the
// layer. The list holds the profiles of the layer being edited; choosing an
// entry stores it at once, the entry already shown too.

#include "ui/mainwidget/devicePage/customKeys/DKeyFunctionPage.h"

class QComboBox;
class QLabel;

class DChangProfilePage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    explicit DChangProfilePage(std::shared_ptr<keyBindingStore> store = nullptr, QWidget *parent = nullptr);

    void loadCurrentKeyBinding() override;
    void retranslateText() override;
    void updateThemeStyle() override;

    QComboBox *profileList() const { return m_profiles; }

private slots:
    void onProfileChosen(int index);

private:
    QLabel *m_title = nullptr;
    QComboBox *m_profiles = nullptr;
};
