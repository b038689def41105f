/*
 * Gives each WASH123D mapping test a fresh simulation in wsSimulation, made after the base
 * fixture's set-up and dropped before its tear-down.
 */
#pragma once
// The mesh-mapping fixture with a WASH123D simulation.
#include <memory>

#include "models/femwater/meshlookups/MeshMappingFixture.h"
#include "models/wash123d/WashSimulation.h"

class WashMapFixture : public MeshMappingFixture {
 protected:
  void SetUp() override {
    MeshMappingFixture::SetUp();
    wsSimulation = std::make_unique<EWsSimulation>();
    wsSimulation->initialised = true;
  }
  void TearDown() override {
    wsSimulation.reset();
    MeshMappingFixture::TearDown();
  }
};
