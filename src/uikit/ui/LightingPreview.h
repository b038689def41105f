#pragma once
// The lit white sphere on which the lighting dialogs show and place the light, drawn into the
// current OpenGL canvas. The layer's stored lighting is lent to the preview and given back.
class drShadingOptions;

void kitDrawLightingPreview(const drShadingOptions& options, int width, int height);
