#pragma once
// A text style button shows and edits a text attribute: font, colour, number format and fill.
class CColorButtonText;
class EDispAttFontKVX;

void dpLoadTextStyleButton(CColorButtonText& button, const EDispAttFontKVX& att);
// The attribute takes the button's values and is marked dirty.
void dpStoreTextStyleButton(const CColorButtonText& button, EDispAttFontKVX& att);
