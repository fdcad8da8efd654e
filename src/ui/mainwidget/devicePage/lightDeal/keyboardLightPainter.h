#pragma once
// Paints the frames of the shown keyboard's lighting engine (lightDealMain,
// its session's) on the keyboard view: the colours of the key buttons and
// the side-light LEDs. The device page hands it the view's buttons when it
// builds the view and the engine of the keyboard it shows.
//
// It follows the picture the keys lie on and tells the engine whether
// anybody can see it (the window in the tray or minimised, another page
// shown, the keys showing the key page's states instead of their light
// colours): while nobody can, the engine computes nothing for the preview
// and nothing is painted.

#include "lightEngine/lightDealMain.h"
#include "lightEngine/lightFrameView.h"

#include "drovikSdkXmlRecords.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <list>
#include <vector>

class QWidget;
class keyboardButCustom;
class sideLightButtonCustom;

class keyboardLightPainter : public QObject, public lightFrameView
{
    Q_OBJECT

public:
    static constexpr int kRows = lightDealMain::kRows;
    static constexpr int kColumns = lightDealMain::kColumns;

    explicit keyboardLightPainter(QObject *parent = nullptr);
    ~keyboardLightPainter() override;

    // The engine whose frames are painted (null: none). The one before is
    // no longer painted; its keyboard's controller lets go of it.
    void setEngine(lightDealMain *engine);
    lightDealMain *engine() const { return m_engine; }

    // The view's key buttons, row by row (empty cells null), and side-light
    // LEDs (at most lightDealMain::kSideLeds are used). They are the view's
    // widgets: one that went reads as null.
    void setKeyButton(int row, int column, keyboardButCustom *button);
    keyboardButCustom *keyButton(int row, int column) const;
    void setSideLightButtons(const QList<sideLightButtonCustom *> &buttons);

    // A custom-light scheme on the keys: every key dark first (keys the
    // scheme does not list show no colour), then the scheme's keys in their
    // colours, as their light and their custom colour.
    void showCustomScheme(const std::list<customLightKeyDataInfo> &keys);
    // The keys' custom colours as the keys of a scheme to store; keys left
    // black are not listed: a black key is an unlit one.
    std::list<customLightKeyDataInfo> customSchemeKeys() const;

    // lightFrameView
    bool hasPicture() const override;
    bool isPictureSeen() const override;
    void followPicture() override;
    void showFrame(bool now) override;
    void showCustomColours() override;
    void showMusicBaseColours() override;
    QColor customColour(int row, int column) const override;

signals:
    // The shown engine's music capture state (lightDealMain::MusicCapture),
    // also when another engine is shown.
    void musicCaptureStateChanged(int state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onLitButtonGone();

private:
    class PictureRepaint;
    // The buttons whose lights the frames show, in a compact list with
    // their places: a frame touches nothing else of a button whose light
    // stayed, and asks no widget where it lies. Made again when the buttons
    // are handed over or one goes, and when any drawn button moved, was
    // resized, shown or hidden (layerDrawn::placesChanged).
    struct LitKey
    {
        keyboardButCustom *button;
        QWidget *parent;
        QRect place; // in the parent
        int cell;
    };
    struct LitLed
    {
        sideLightButtonCustom *button;
        QWidget *parent;
        QRect place;
        int led;
        bool hidden;
    };
    void followLitButtons();
    void showKeyLights(PictureRepaint &repaint);
    void showSideLights(PictureRepaint &repaint);
    void pictureChanged();

    QPointer<lightDealMain> m_engine;
    QPointer<keyboardButCustom> m_keyButtons[kRows][kColumns];
    QList<QPointer<sideLightButtonCustom>> m_sideButtons;
    std::vector<LitKey> m_litKeys;
    std::vector<LitLed> m_litLeds;
    bool m_litListed = false;
    quint64 m_litPlaces = 0; // layerDrawn::placesChanged() when listed

    QPointer<QWidget> m_picture;
    // The keys as they were handed over: a new layout deletes them.
    QList<QPointer<keyboardButCustom>> m_watchedKeys;
    bool m_pictureShown = false;
};
