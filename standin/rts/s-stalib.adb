package body System.Standard_Library is

   procedure Adafinal is
   begin
      null;
   end Adafinal;

end System.Standard_Library;
