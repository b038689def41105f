#pragma once
// Questions other code asks about solution folders: whether a dataset belongs to a solution and of
// which model, which dataset a folder stands for, and its flow records. A dataset without a tree
// node belongs to no solution.
#include <string>
#include <vector>

class ECcfRecord;
class ETreeItem;
class functionrec;
struct solutionrec;

// True when the dataset's node lies inside a solution folder, at any depth.
bool fnIsSolutionFunction(const functionrec* dataset);
// The record of the solution folder that directly holds the dataset's node; null when the parent is
// no solution folder or the folder has no record.
solutionrec* fnGetDataSetSolution(const functionrec* dataset);
// The model type of that folder; 0 without one.
int fnGetSolutionModel(const functionrec* dataset);
bool fnIsModflowSolutionFunction(const functionrec* dataset);
bool fnIsMt3dSolutionFunction(const functionrec* dataset);
// The model code solution folders carry for a model name ("MODFLOW" 1, ...); 0 for any other name.
int fnGetModelCode(const std::string& modelName);
// Replaces the list by the scalar and vector datasets directly inside the solution folder, in tree
// order; empty for any other node.
void fnGetSolutionFunctions(const ETreeItem* folder, std::vector<functionrec*>& datasets);
// Appends the flow records of the flow nodes directly inside the folder, in tree order.
void fnGetSolutionCcfFunctions(const ETreeItem* folder, std::vector<ECcfRecord*>& records);
// For a solution folder, the first scalar or vector dataset among its children that is the active
// dataset of its own list (the list chooses one first); null otherwise.
functionrec* fnGetActiveSolutionDataSet(const ETreeItem* item);
// After a run: checks the values of every scalar dataset below a solution folder, telling the user of
// the first one that is not finite only.
void fniCheckSolutionDataSets(const ETreeItem* item);
// After a run dialog has read its solution: the same check over every solution folder of the model
// named after the file (its folder and extension aside) below the roots of the modules, with one
// message at most for them all.
void fniCheckRunSolution(const std::vector<int>& moduleKinds, const std::string& solutionFile, int modelType);
