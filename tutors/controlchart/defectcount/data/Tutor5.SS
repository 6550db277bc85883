MARLOWICK-GRID 1
# The lecture's example: Brackwater Motors counts the defects of one car at each
# of 16 time periods. Rows 1 to 16 hold the periods, column 2 the defect counts
# (192 in all, so c-bar = 192 / 16 = 12; the 16th count is 13).
size 2 16
font 8.25 0 MS Sans Serif
colwidth 0 3
colwidth 1 10
colwidth 2 10
cell 1 0 Time Period
cell 2 0 # of Defects
cell 1 1 1
cell 2 1 12
cell 1 2 2
cell 2 2 14
cell 1 3 3
cell 2 3 9
cell 1 4 4
cell 2 4 11
cell 1 5 5
cell 2 5 13
cell 1 6 6
cell 2 6 10
cell 1 7 7
cell 2 7 15
cell 1 8 8
cell 2 8 12
cell 1 9 9
cell 2 9 11
cell 1 10 10
cell 2 10 13
cell 1 11 11
cell 2 11 14
cell 1 12 12
cell 2 12 10
cell 1 13 13
cell 2 13 12
cell 1 14 14
cell 2 14 11
cell 1 15 15
cell 2 15 12
cell 1 16 16
cell 2 16 13
