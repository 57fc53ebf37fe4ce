#pragma once

// The parts the source and citation dialogs and the sources window share.

#include <QString>

#include <initializer_list>

#include "editing/common/IndiGlyphs.h"

class QHBoxLayout;
class QListWidget;
class QPlainTextEdit;
class QWidget;
class TVelkColorBitBtn;

// A memo of about Lines lines of text.
QPlainTextEdit* SourceMemo(QWidget* Parent, const char* Name, int Lines);
// A GlyphButton of a page made apart.
TVelkColorBitBtn* NoteButton(const char* Name, TIndiGlyph Glyph);
// A button of a dialog's button row, with a fixed caption.
TVelkColorBitBtn* DialogButton(QWidget* Parent, const char* Name, const QString& Caption);
// The buttons at the bottom right.
QHBoxLayout* ButtonRow(std::initializer_list<TVelkColorBitBtn*> Buttons);
// The notes page: two buttons above the list.
QWidget* NotesPage(TVelkColorBitBtn* Add, TVelkColorBitBtn* Delete, QListWidget* Notes);
// A page that holds one memo.
QWidget* MemoPage(QPlainTextEdit* Memo, const char* Name);
