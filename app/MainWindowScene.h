#pragma once

#include <QQmlApplicationEngine>
#include <QString>
#include <QThreadPool>
#include <memory>

class Look;
class MainClient;
class PhysicalKeys;
class QQuickWindow;
class QuickMessageBoxes;

// The main window built from its QML layout, with the window's behaviour and its message boxes
// passed in. The program and the scene tests load it the same way.
class MainWindowScene {
public:
    MainWindowScene(MainClient &client, QuickMessageBoxes &boxes);
    ~MainWindowScene();

    // Null when the layout could not be loaded; errors() then says why.
    QQuickWindow *window() const { return m_window; }
    QString errors() const { return m_errors; }
    // The keys of a keyboard or a pedal as presses of the page shown; null without a window.
    PhysicalKeys *keys() const { return m_keys.get(); }
    // The window's look, which its items read; the engine owns it.
    Look *look() const { return m_look; }

private:
    // The pool the window's pictures are drawn on: destroyed after the engine, it waits for the
    // drawings still under way.
    QThreadPool m_pictures;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    Look *m_look = nullptr;
    std::unique_ptr<PhysicalKeys> m_keys;
    QString m_errors;
};
