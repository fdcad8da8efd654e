// The keyboard view's side of the lights: the buttons, the picture they lie
// on, and the frames of the shown engine painted on them.

#include "ui/mainwidget/devicePage/lightDeal/keyboardLightPainter.h"

#include "ui/mainwidget/devicePage/showHidAbout/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"
#include "ui/widgets/layerDrawn.h"

#include <QEvent>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>

namespace {

// The widget a key or LED of the picture is drawn in (the key layer), or the
// button itself when it stands alone.
QWidget *drawnIn(QWidget *button)
{
    QWidget *layer = layerDrawn::layerOf(button);
    // A button that no layer draws is its own picture, so followPicture gets a widget to watch
    // either way.
    return layer ? layer : button;
}

} // namespace

// The buttons whose light changed in a tick, repainted together as one
// rectangle of each layer that draws them (the keys and the side light's
// LEDs lie in one): one repaint request a tick, however many buttons
// changed. A button no layer draws is left to the caller.
class keyboardLightPainter::PictureRepaint
{
public:
    bool add(QWidget *button) { return add(button, button->parentWidget(), button->geometry()); }
    // A button whose parent and place (in the parent) are known.
    bool add(QWidget *button, QWidget *parent, const QRect &place)
    {
        // Without a parent there is no place to translate into a layer; false tells the caller to
        // repaint the button itself.
        if (!parent)
            return false;
        Layer *layer = nullptr;
        for (Layer &l : m_layers) {
            if (l.parent == parent) {
                layer = &l;
                break;
            }
        }
        // The layer is looked up once for each parent in a tick, and its siblings reuse the
        // offset. The entry is kept even when no layer was found, so the next sibling gets its
        // false without another lookup.
        if (!layer) {
            Layer found;
            found.parent = parent;
            found.layer = layerDrawn::layerOf(button, &found.offset);
            m_layers.push_back(found);
            // Taken after the push, because growing the array may move its entries.
            layer = &m_layers.back();
        }
        if (!layer->layer)
            return false;
        // The offset turns a place in the parent into one in the layer, and the union grows to
        // cover it. With offset (100, 50), a 30x30 key at (10, 20) lands at (110, 70); a second
        // one at (100, 20) makes the rectangle 120 wide and 30 high.
        layer->changed |= place.translated(layer->offset);
        return true;
    }
    // now: each layer paints the changes at once, rather than when the
    // event loop comes to it (the paint tick, which asks for nothing else).
    void send(bool now = false)
    {
        for (int i = 0; i < m_layers.size(); ++i) {
            QRect changed = m_layers[i].changed;
            if (!m_layers[i].layer || changed.isEmpty())
                continue;
            // Parents in one layer: its changes go as one rectangle.
            for (int j = i + 1; j < m_layers.size(); ++j) {
                if (m_layers[j].layer == m_layers[i].layer) {
                    changed |= m_layers[j].changed;
                    // Emptied once merged, so the outer loop skips this entry when it gets there
                    // and the layer is asked only once.
                    m_layers[j].changed = QRect();
                }
            }
            if (now)
                m_layers[i].layer->repaint(changed);
            else
                m_layers[i].layer->update(changed);
        }
    }

private:
    struct Layer
    {
        // Entries are told apart by parent, not by layer, as the offset belongs to the parent;
        // send() joins those that share a layer.
        QWidget *parent = nullptr;
        QWidget *layer = nullptr;
        QPoint offset;
        QRect changed;
    };
    QVarLengthArray<Layer, 2> m_layers;
};

keyboardLightPainter::keyboardLightPainter(QObject *parent) : QObject(parent)
{
}

keyboardLightPainter::~keyboardLightPainter()
{
    // The engine was given this object as its view and must let go of it before it is destroyed.
    // An engine that went first reads as null here.
    if (m_engine)
        m_engine->setView(nullptr);
}

void keyboardLightPainter::setEngine(lightDealMain *engine)
{
    // Setting the same engine again neither connects it twice nor repeats the capture state.
    if (engine == m_engine)
        return;
    if (m_engine) {
        // Disconnected before it loses its view, so nothing the old engine emits from here on is
        // passed on as the shown engine's state.
        disconnect(m_engine, nullptr, this, nullptr);
        m_engine->setView(nullptr);
    }
    // Set before the engine gets its view: the view's methods read m_engine and would do nothing,
    // or leave out this engine, if called from setView with the old value.
    m_engine = engine;
    if (engine) {
        connect(engine, &lightDealMain::sigMusicCaptureStateChanged, this,
                &keyboardLightPainter::musicCaptureStateChanged);
        engine->setView(this);
        // The engine's signal tells only of changes, so the state it is already in is passed on
        // once by hand.
        emit musicCaptureStateChanged(engine->musicCaptureState());
    } else {
        // With no engine the state goes back to fine, or listeners would keep showing what the
        // previous engine last reported.
        emit musicCaptureStateChanged(lightDealMain::MusicCaptureFine);
    }
}

// ---- the picture ---------------------------------------------------------------------------

bool keyboardLightPainter::hasPicture() const
{
    return !m_picture.isNull();
}

bool keyboardLightPainter::isPictureSeen() const
{
    if (!hasPicture() || !m_pictureShown)
        return false;
    // One key showing its light colour is enough. Only keys count: a picture made up of side-light
    // LEDs alone does not read as seen.
    return std::any_of(m_watchedKeys.cbegin(), m_watchedKeys.cend(),
                       [](const QPointer<keyboardButCustom> &key) { return key && key->isLightColorShown(); });
}

void keyboardLightPainter::followPicture()
{
    // The picture is the widget the first key present is drawn in. The watched keys are listed
    // afresh on each call, even when the picture turns out to be the same.
    QWidget *picture = nullptr;
    m_watchedKeys.clear();
    for (int cell = 0; cell < kRows * kColumns; ++cell) {
        keyboardButCustom *button = m_keyButtons[cell / kColumns][cell % kColumns];
        if (!button)
            continue;
        if (!picture)
            picture = drawnIn(button);
        m_watchedKeys.append(button);
        // This runs again over the same buttons, and the unique connection keeps one change from
        // being reported several times.
        connect(button, &keyboardButCustom::lightColorShownChanged, this, &keyboardLightPainter::pictureChanged,
                Qt::UniqueConnection);
    }
    // The LEDs are asked only when no key gave a picture.
    for (int i = 0; i < m_sideButtons.size() && !picture; ++i) {
        if (sideLightButtonCustom *button = m_sideButtons.at(i))
            picture = drawnIn(button);
    }
    // The filter already sits on this picture and m_pictureShown is kept up by its events, so both
    // stay as they are.
    if (picture == m_picture)
        return;
    if (m_picture)
        m_picture->removeEventFilter(this);
    m_picture = picture;
    // A minimised window's widgets stay "visible"; they only got a hide event.
    m_pictureShown = picture && picture->isVisible() && !picture->window()->isMinimized();
    if (picture)
        picture->installEventFilter(this);
}

void keyboardLightPainter::pictureChanged()
{
    if (m_engine)
        m_engine->pictureChanged();
}

bool keyboardLightPainter::eventFilter(QObject *watched, QEvent *event)
{
    // Show and hide events come also when a page or the window around the
    // picture is shown or hidden, and spontaneous ones when the window is
    // minimised or restored.
    if (watched == m_picture) {
        // Only a real change of the flag reaches the engine; a second Show or Hide in a row is
        // dropped. The event itself is not consumed and goes on to the widget.
        if (event->type() == QEvent::Show && !m_pictureShown) {
            m_pictureShown = true;
            pictureChanged();
        } else if (event->type() == QEvent::Hide && m_pictureShown) {
            m_pictureShown = false;
            pictureChanged();
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- the frames ----------------------------------------------------------------------------

void keyboardLightPainter::showFrame(bool now)
{
    // The one check for both helpers below, which use m_engine without testing it.
    if (!m_engine)
        return;
    PictureRepaint repaint;
    showKeyLights(repaint);
    showSideLights(repaint);
    repaint.send(now);
}

void keyboardLightPainter::showKeyLights(PictureRepaint &repaint)
{
    // Must come before the loop: the list holds raw pointers, and this call rebuilds it if a
    // button went or moved since the last frame.
    followLitButtons();
    for (const LitKey &key : m_litKeys) {
        // The button takes its colour first and says whether that changed anything. Only a changed
        // one is added to the joint rectangle, and only one that no layer draws repaints itself.
        if (key.button->changeKeyLightColor(m_engine->keyColor(key.cell / kColumns, key.cell % kColumns))
            && !repaint.add(key.button, key.parent, key.place))
            key.button->repaintKey();
    }
}

void keyboardLightPainter::showSideLights(PictureRepaint &repaint)
{
    if (!m_engine->hasSideLight())
        return;
    // Normally returns at once, as showKeyLights has just brought the list up to date.
    followLitButtons();
    for (const LitLed &led : m_litLeds) {
        // A hidden LED still takes its colour but asks for no repaint. When it is shown, the
        // places count changes and the list is made again with the new flag.
        if (led.button->changeLightColor(m_engine->sideColor(led.led)) && !led.hidden
            && !repaint.add(led.button, led.parent, led.place))
            led.button->repaintLed();
    }
}

void keyboardLightPainter::showCustomColours()
{
    if (!m_engine)
        return;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The first three values of a cell are used as red, green and blue, and go to the
            // key's custom colour, not to the light it shows now.
            const lightCellInfo &cell = m_engine->keyCell(row, column);
            if (keyboardButCustom *button = m_keyButtons[row][column])
                button->setCustomLightColor(QColor(cell.value[0], cell.value[1], cell.value[2]));
        }
    }
}

void keyboardLightPainter::showMusicBaseColours()
{
    if (!m_engine)
        return;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (keyboardButCustom *button = m_keyButtons[row][column]) {
                QColor shown = m_engine->keyColor(row, column);
                // The engine's colour is shown partly transparent, at 180 of 255 or about 71
                // percent. It is set on each button directly, without the joint repaint of a
                // frame.
                shown.setAlpha(180);
                button->setKeyLightColor(shown);
            }
        }
    }
}

QColor keyboardLightPainter::customColour(int row, int column) const
{
    // Row and column index the array unchecked, so they must lie within kRows and kColumns. An
    // empty cell gives black, the same as an unlit key.
    keyboardButCustom *button = m_keyButtons[row][column];
    return button ? button->getCustomLightColor() : QColor(0, 0, 0);
}

// ---- the buttons ---------------------------------------------------------------------------

void keyboardLightPainter::setKeyButton(int row, int column, keyboardButCustom *button)
{
    if (m_keyButtons[row][column] == button)
        return;
    m_keyButtons[row][column] = button;
    // The list is only marked stale here, so handing over a whole keyboard costs one rebuild, at
    // the next frame, not one for each key.
    m_litListed = false;
    if (button)
        connect(button, &QObject::destroyed, this, &keyboardLightPainter::onLitButtonGone, Qt::UniqueConnection);
}

keyboardButCustom *keyboardLightPainter::keyButton(int row, int column) const
{
    return m_keyButtons[row][column];
}

void keyboardLightPainter::setSideLightButtons(const QList<sideLightButtonCustom *> &buttons)
{
    // Null entries are kept, because a button's index in this list is the number of the LED whose
    // colour it shows.
    m_sideButtons.clear();
    for (sideLightButtonCustom *button : buttons) {
        m_sideButtons.append(button);
        if (button)
            connect(button, &QObject::destroyed, this, &keyboardLightPainter::onLitButtonGone, Qt::UniqueConnection);
    }
    m_litListed = false;
}

void keyboardLightPainter::onLitButtonGone()
{
    // The lit lists still hold the raw pointer of the button that went. Clearing the flag makes
    // followLitButtons rebuild them, from pointers that read as null for it, before a frame uses
    // them.
    m_litListed = false;
}

void keyboardLightPainter::followLitButtons()
{
    // The list holds while no button was handed over or destroyed and the places count is the one
    // noted when it was made.
    if (m_litListed && m_litPlaces == layerDrawn::placesChanged())
        return;
    m_litKeys.clear();
    m_litLeds.clear();
    for (int cell = 0; cell < kRows * kColumns; ++cell) {
        // The cell number packs row and column into one int: with 20 columns, cell 45 would be row
        // 2, column 5. showKeyLights takes it apart the same way.
        if (keyboardButCustom *button = m_keyButtons[cell / kColumns][cell % kColumns])
            m_litKeys.push_back({button, button->parentWidget(), button->geometry(), cell});
    }
    // Buttons beyond the engine's LED count are left out, so sideColor is asked only for numbers
    // below kSideLeds.
    const int leds = std::min(int(m_sideButtons.size()), int(lightDealMain::kSideLeds));
    for (int i = 0; i < leds; ++i) {
        if (sideLightButtonCustom *button = m_sideButtons.at(i))
            m_litLeds.push_back({button, button->parentWidget(), button->geometry(), i, button->isHidden()});
    }
    m_litListed = true;
    m_litPlaces = layerDrawn::placesChanged();
}

// ---- a custom-light scheme on the keys ----------------------------------------------------------

void keyboardLightPainter::showCustomScheme(const std::list<customLightKeyDataInfo> &keys)
{
    const QColor black(0, 0, 0, 255);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (keyboardButCustom *button = keyButton(row, column)) {
                button->setKeyLightColor(black);
                button->setCustomLightColor(black);
            }
        }
    }
    for (const customLightKeyDataInfo &key : keys) {
        // keyButton does not check its indexes, so a stored key outside the grid is skipped here.
        if (key.row < 0 || key.row >= kRows || key.column < 0 || key.column >= kColumns)
            continue;
        if (keyboardButCustom *button = keyButton(key.row, key.column)) {
            // Fully opaque whatever alpha the stored key carries. If a scheme lists a cell twice,
            // the later entry wins.
            const QColor colour(key.R, key.G, key.B, 255);
            button->setKeyLightColor(colour);
            button->setCustomLightColor(colour);
        }
    }
}

std::list<customLightKeyDataInfo> keyboardLightPainter::customSchemeKeys() const
{
    // The alpha a stored scheme's keys carry.
    constexpr int kStoredAlpha = 128;
    std::list<customLightKeyDataInfo> stored;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            keyboardButCustom *button = keyButton(row, column);
            if (!button)
                continue;
            const QColor colour = button->getCustomLightColor();
            // Alpha plays no part in the test: a key counts as unlit when red, green and blue are
            // all 0, and (0, 0, 1) is already stored.
            if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
                continue;
            customLightKeyDataInfo key{};
            // The key code is stored as decimal text, so 65 becomes "65". qstrncpy cuts what does
            // not fit and still ends the text with a null.
            qstrncpy(key.keyIndex, QByteArray::number(button->getKeyCode()).constData(), sizeof key.keyIndex);
            qstrncpy(key.keyName, button->getKeyCharacter().toLatin1().constData(), sizeof key.keyName);
            key.row = row;
            key.column = column;
            key.R = colour.red();
            key.G = colour.green();
            key.B = colour.blue();
            key.alpha = kStoredAlpha;
            // The keys come out row by row, left to right, whatever order the scheme shown before
            // had.
            stored.push_back(key);
        }
    }
    return stored;
}
