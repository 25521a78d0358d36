// Helpers for tests of the main window's wiring: the trace as lines, and the window's tool
// bars by their fixed names.
#ifndef QUIBBET_MAINWINDOWTESTUTIL_H
#define QUIBBET_MAINWINDOWTESTUTIL_H

#include "core/logger.h"
#include "tavrin.h"

#include <QMainWindow>
#include <QStringList>
#include <QToolBar>

#include <sstream>

// The trace lines kept in the ring buffer, oldest first, without their time prefixes.
inline QStringList traceLines()
{
    std::ostringstream out;
    ringBuffer.dump(out);
    QStringList lines;
    for (const QString& line : QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts)) {
        const int end = line.indexOf(QLatin1String("] "));
        lines.append(end >= 0 ? line.mid(end + 2) : line);
    }
    return lines;
}

inline int traceCount(const QString& text)
{
    return int(traceLines().count(text));
}

// The ten bars of tools and commands and the search bar, by object name, in this order.
inline const QStringList& toolBarNames()
{
    static const QStringList names = {
        "TvrFileToolBar", "TvrEditToolBar", "TvrViewToolBar", "TvrHelpToolBar", "TvrModeToolBar",
        "TvrNormToolsToolBar", "TvrShapesToolBar", "TvrLinesToolBar", "TvrBracketsToolBar", "TvrStdToolsToolBar",
        "TvrSearchToolBar",
    };
    return names;
}

// The window's bar of that name; a bar the window has not made is made here, so that the view
// modes have all eleven to show and hide.
inline QToolBar* toolBar(QMainWindow* window, const QString& name)
{
    if (QToolBar* bar = window->findChild<QToolBar*>(name))
        return bar;
    auto* bar = new QToolBar(name);
    bar->setObjectName(name);
    window->addToolBar(name == QLatin1String("TvrSearchToolBar") ? Qt::BottomToolBarArea : Qt::TopToolBarArea, bar);
    return bar;
}

inline void ensureToolBars(QMainWindow* window)
{
    for (const QString& name : toolBarNames())
        toolBar(window, name);
}

#endif
