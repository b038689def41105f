#pragma once
// The hooks through which a kit canvas hands its painting, mouse and keys to its parent dialog or
// page; one parent may serve several canvases, told apart by the control id.
#include "uikit/MouseEventRec.h"

class QPainter;
class CCanvasWindowZELT;

class CanvasHost {
 public:
  virtual ~CanvasHost() = default;
  virtual void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) {}
  virtual void OnCanvasButtonDown(int controlId, int x, int y, mouseeventrec* event) {}
  virtual void OnCanvasButtonUp(int controlId, int x, int y, mouseeventrec* event) {}
  virtual void OnCanvasDrag(int controlId, int x, int y, mouseeventrec* event) {}
  virtual void OnCanvasMouseMove(int controlId, int x, int y, mouseeventrec* event) {}
  virtual void OnCanvasKeyDown(int controlId, unsigned key, unsigned repeat, unsigned flags) {}
  virtual void OnCanvasKeyUp(int controlId, unsigned key, unsigned repeat, unsigned flags) {}
  virtual void OnCanvasChar(int controlId, unsigned ch, unsigned repeat, unsigned flags) {}
};
