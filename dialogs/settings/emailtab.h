#ifndef QUIBBET_EMAILTAB_H
#define QUIBBET_EMAILTAB_H

#include "settings/emailsettpanel.h"

#include <QWidget>

class QEvent;
class QSettings;

// The e-mail settings panel: the mail client's command (typed, chosen with Browse, or the
// desktop's default found with Use Default), whether the current file is attached and in which
// format. Its own texts are translated in the context "EmailTab".
class EmailTab : public QWidget, private Ui::EmailSettPanel
{
    Q_OBJECT
public:
    explicit EmailTab(QWidget* parent);

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void browse();
    void useDefault();

private:
    void retranslate();
};

#endif
